#pragma once
// The portraits of the people of a world: 120 x 120 heads in a ring on a clear ground, one for
// each person of the world by name and "我" for the protagonist. The speech box shows the
// speaker's; the chat and the contact cards show them by the same names.
#include <string>

#include "core/Types.h"

namespace game {

// The protagonist's own name among the portraits.
inline constexpr const char* kMyPortraitName = "我";

// "Enviroment/MyTalble/UI/Portrait/<name>" in the first world,
// "Enviroment/MyTalble/UI/Portrait/<world>/<name>" in the others.
std::string portraitSprite(MainCharacterName world, const std::string& name);
// The same, or empty when the world has no portrait of that name (a nameless helper of a
// place), so that a caller can leave the portrait out rather than draw a placeholder.
std::string portraitSpriteIfDrawn(MainCharacterName world, const std::string& name);

}  // namespace game
