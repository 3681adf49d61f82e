#pragma once
// The game manager's record in "/gamesave.save", written whole by the day pass: the calendar,
// the running health conditions, the advertising counter, the travel discount and, in the
// third world, the student-union office's record.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/run/GameManager.h"
#include "engine/RecordCheck.h"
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
  static constexpr uint32_t kSaveVersion = 2;
  std::vector<Buff> BuffList;
  SchoolYear CurrentYear = SchoolYear::第一学年;
  int Day = 1;
  int ActionPoint = 0;
  int AdsHasShow = 0;
  float 行动力减少系数 = 0;
  int MaxActionPointAddtion = 0;
  StudentInformation studentInformation;  // the starting values outside the third world

  template <class A>
  void serialize(A& a) {
    int year = static_cast<int>(CurrentYear);
    a(BuffList, year, Day, ActionPoint, AdsHasShow, 行动力减少系数, MaxActionPointAddtion,
      studentInformation);
    CurrentYear = static_cast<SchoolYear>(year);
  }
  // What a day pass can leave: a played day of a school year, a balance and bonus far below
  // what would overflow the next night's sums, a discount that is a fraction.
  void checkRange(engine::RecordCheck& c) const {
    constexpr int kLimit = 1000000;
    // A handful of named health conditions run at a time.
    c.within("BuffList.size", BuffList.size(), size_t{0}, size_t{1000});
    for (const Buff& b : BuffList) c.within("BuffList.BuffRemain", b.BuffRemain, 0, kLimit);
    c.within("CurrentYear", static_cast<int>(CurrentYear), static_cast<int>(SchoolYear::第一学年),
             static_cast<int>(SchoolYear::第七学年));
    c.within("Day", Day, 1, GameManager::SemesterDayLong);
    c.within("ActionPoint", ActionPoint, 0, kLimit);
    c.within("AdsHasShow", AdsHasShow, -kLimit, kLimit);
    c.within("行动力减少系数", 行动力减少系数, 0.0f, 1.0f);
    c.within("MaxActionPointAddtion", MaxActionPointAddtion, -kLimit, kLimit);
    c.record("studentInformation", studentInformation);
  }
};

}  // namespace game
