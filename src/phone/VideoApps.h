#pragma once
// The video apps on the phone of a world: the video site in the second world, the streaming
// app in the third; the first world has neither.
#include "core/Types.h"

namespace game {

class PhonePanel;

void registerVideoApps(PhonePanel& phone, MainCharacterName world);

}  // namespace game
