#pragma once
// Where a person shows up in the world's places: the chance to show up at all on a day, the
// candidate places, and today's roll.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <functional>
#include <vector>

#include "characters/AppearPlace.h"
#include "engine/RecordCheck.h"

namespace game {

struct MainPlace {
  float AppearRate = 0;  // the chance per day to show up at all
  bool IsAppearToday = false;
  AppearPlace CurrentAppearPlace;  // today's place, when IsAppearToday
  std::vector<AppearPlace> AppearPlaceList;

  MainPlace() = default;
  // Rolls today's place at once.
  MainPlace(float appearRate, std::vector<AppearPlace> places);

  // A draw uniform in [0, 1); the game's random source unless a test gives its own.
  using Draw = std::function<float()>;
  // r < AppearRate shows the person today, else not (today's place is kept as it was). With
  // two or more candidates a second draw picks the first when below its rate, else the
  // second; a third is never chosen. A person with no candidate never shows up.
  void DeterminAppearPlace();
  void DeterminAppearPlace(const Draw& draw);

  template <class A>
  void serialize(A& a) {
    a(AppearRate, IsAppearToday, CurrentAppearPlace, AppearPlaceList);
  }
  void checkRange(engine::RecordCheck& c) const {
    c.within("AppearRate", AppearRate, -1000000.0f, 1000000.0f);
    c.within("CurrentAppearPlace.Rate", CurrentAppearPlace.Rate, -1000000.0f, 1000000.0f);
    c.within("AppearPlaceList.size", AppearPlaceList.size(), size_t{0}, size_t{1000});
    for (const AppearPlace& p : AppearPlaceList)
      c.within("AppearPlaceList.Rate", p.Rate, -1000000.0f, 1000000.0f);
  }
};

}  // namespace game
