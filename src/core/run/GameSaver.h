#pragma once
// The game manager's record in "/gamesave.save", written whole by the day pass: the calendar,
// the running health conditions, the advertising counter, the travel discount and, in the
// third world, the student-union office's record.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

#include "core/Types.h"
#include "studies/StudentInformation.h"

namespace game {

// One running health condition and its days left.
struct Buff {
  std::string BuffName;
  int BuffRemain = 0;

  template <class A>
  void serialize(A& a) {
    a(BuffName, BuffRemain);
  }
};

struct GameManagerSaver {
  std::vector<Buff> BuffList;
  SchoolYear CurrentYear = SchoolYear::第一学年;
  int Day = 1;
  int ActionPoint = 0;
  int AdsHasShow = 0;
  float 行动力减少系数 = 0;
  int MaxActionPointAddtion = 0;
  StudentInformation studentInformation;  // empty outside the third world

  template <class A>
  void serialize(A& a) {
    int year = static_cast<int>(CurrentYear);
    a(BuffList, year, Day, ActionPoint, AdsHasShow, 行动力减少系数, MaxActionPointAddtion,
      studentInformation);
    CurrentYear = static_cast<SchoolYear>(year);
  }
};

}  // namespace game
