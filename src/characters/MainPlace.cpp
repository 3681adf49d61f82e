/*
 * Rolls whether a person appears today and in which candidate place, once on construction and
 * again at each call.
 */
#include "characters/MainPlace.h"

#include "engine/Random.h"

namespace game {

MainPlace::MainPlace(float appearRate, std::vector<AppearPlace> places)
    : AppearRate(appearRate), AppearPlaceList(std::move(places)) {
  DeterminAppearPlace();
}

void MainPlace::DeterminAppearPlace() { DeterminAppearPlace(&engine::Random::value); }

void MainPlace::DeterminAppearPlace(const Draw& draw) {
  // Drawn before the list is checked, so an empty list still uses one draw.
  if (!(draw() < AppearRate) || AppearPlaceList.empty()) {
    IsAppearToday = false;
    return;
  }
  IsAppearToday = true;
  if (AppearPlaceList.size() == 1 || draw() < AppearPlaceList[0].Rate)
    CurrentAppearPlace = AppearPlaceList[0];
  else
    CurrentAppearPlace = AppearPlaceList[1];
}

}  // namespace game
