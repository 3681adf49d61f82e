#pragma once
// One ending as the gallery keeps it: its name, how it is earned, whose it is and whether it
// has been achieved.
#include <string>

#include "core/Types.h"

namespace game {

struct Endding {
  std::string EnddingName;
  std::string EnddingRequirment;
  MainCharacterName EnddingBelongTo = MainCharacterName::Pipi;
  bool IsEnddingAchived = false;
};

}  // namespace game
