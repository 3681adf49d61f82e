#pragma once
// Where a person shows up in the world's places: whether today at all, and where. STAND-IN: the
// record only; the daily roll comes with the characters.
#include <vector>

#include "characters/AppearPlace.h"

namespace game {

struct MainPlace {
  float AppearRate = 0;  // the chance per day to show up at all
  bool IsAppearToday = false;
  AppearPlace CurrentAppearPlace;  // today's place, when IsAppearToday
  std::vector<AppearPlace> AppearPlaceList;
};

}  // namespace game
