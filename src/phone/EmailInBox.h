#pragma once
// One e-mail received into the mail box, with whether the player has read it.
#include "phone/OriginEmail.h"

namespace game {

struct EmailInBox {
  OriginEmail email;
  bool EmailIsCheck = false;
};

}  // namespace game
