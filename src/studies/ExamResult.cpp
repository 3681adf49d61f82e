/*
 * Records how an examined year turned out, pays its reward to the player and checks the ranges of
 * a stored record.
 */
#include "studies/ExamResult.h"

#include "core/player/Player.h"
#include "engine/Log.h"

namespace game {

// The scholarship and ranking given here are only starting values; DetermineScholarship overwrites
// both.
ExamResult::ExamResult(int averageScore, SchoolYear year)
    : schoolYear(static_cast<int>(year)),
      AverageScore(averageScore),
      scholarship(Scholarship::企业家协会特等奖学金),
      GradeRanking(年级排名::前30) {}

void ExamResult::DetermineScholarship() {
  scholarship = Scholarship::无;
  GradeRanking = 年级排名::无排名;
  Player* player = Player::Instance.get();
  if (!player) engine::Log::warning("ExamResult: no player in this scene for the holiday");
  if (AverageScore >= ScholarshipAverage) {
    // Depends on the average alone, so it is set even with no player to receive the reward. An
    // average of 91 gives mood 30 and money 500; 90 gives mood 15 and no money.
    IsGetSholarsip = true;
    if (player) {
      player->playerPropertise.HappinessRecover(ScholarshipMood);
      player->GainMoney(ScholarshipMoney);
    }
  } else if (player) {
    player->playerPropertise.HappinessRecover(PlainMood);
  }
}

void ExamResult::checkRange(engine::RecordCheck& c) const {
  c.within("schoolYear", schoolYear, static_cast<int>(SchoolYear::第一学年),
           static_cast<int>(SchoolYear::第七学年));
  c.within("AverageScore", AverageScore, 0, 100);
  const int s = static_cast<int>(scholarship);
  // Only the amounts of the kinds there are.
  c.within("scholarship", s == 800 || s == 600 || s == 400 || s == 300 || s == 200 || s == 0, true,
           true);
  c.within("GradeRanking", static_cast<int>(GradeRanking), 0, static_cast<int>(年级排名::前1));
}

}  // namespace game
