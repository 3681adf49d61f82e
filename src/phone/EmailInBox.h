#pragma once
// One e-mail received into the mail box, with whether the player has read it. The box and the
// mail box window's row share it, so a row marks the very e-mail it shows.
#include "phone/OriginEmail.h"

namespace game {

struct EmailInBox {
  OriginEmail email;
  bool EmailIsCheck = false;
};

}  // namespace game
