#pragma once
// The outcome of one examined school year: its average score and whether it earned the
// scholarship. The ranking and the scholarship's kind are kept in the record but always read
// "无排名" and "无"; only the award itself varies.
#include <cstdint>

#include "core/Types.h"
#include "engine/RecordCheck.h"

namespace game {

// The value is the amount.
enum class Scholarship {
  企业家协会特等奖学金 = 800,
  国家一等奖学金 = 600,
  国家二等奖学金 = 400,
  国家三等奖学金 = 300,
  校奖学金 = 200,
  无 = 0
};

enum class 年级排名 { 无排名 = 0, 前30 = 1, 前20 = 2, 前10 = 3, 前5 = 4, 前1 = 5 };

struct ExamResult {
  // The average from which the scholarship is paid: 91 or more.
  static constexpr int ScholarshipAverage = 91;
  static constexpr float ScholarshipMood = 30;
  static constexpr int ScholarshipMoney = 500;
  static constexpr float PlainMood = 15;

  // The empty result: school year 0 (none), average 0, nothing awarded.
  ExamResult() = default;
  ExamResult(int averageScore, SchoolYear schoolYear);

  int schoolYear = 0;  // a SchoolYear; 0 for the empty result
  int AverageScore = 0;
  Scholarship scholarship = Scholarship::无;
  年级排名 GradeRanking = 年级排名::无排名;
  bool IsGetSholarsip = false;

  // "无" and "无排名", always. At an average of 91 or more the award: mood + 30 (announced)
  // and money + 500 (silent); otherwise mood + 15 (announced). Needs the scene's player.
  void DetermineScholarship();

  template <class A>
  void serialize(A& a) {
    int s = static_cast<int>(scholarship), r = static_cast<int>(GradeRanking);
    a(schoolYear, AverageScore, s, r, IsGetSholarsip);
    scholarship = static_cast<Scholarship>(s);
    GradeRanking = static_cast<年级排名>(r);
  }
  void checkRange(engine::RecordCheck& c) const;
};

}  // namespace game
