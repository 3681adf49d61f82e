// The rules of one subject: the study efficiency in single precision with its clamps and
// rounding, a study and its per-study gains, the completion reward, the exam's score and
// grade, the forecasts; and the scholarship of a year's average.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/interface/MessageManager.h"
#include "core/player/Player.h"
#include "core/player/PlayerPropertise.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "studies/ExamResult.h"
#include "studies/Subject.h"

namespace game {
namespace {

using A = 角色属性名;

Subject WithRequirements(std::vector<PropertiseAndValue> requirements) {
  Subject s;
  s.DenpentPropertiseList = std::move(requirements);
  return s;
}

// An attribute record with wisdom at `wisdom` and mood at `mood`.
PlayerPropertise Attributes(float wisdom, float mood = 100) {
  PlayerPropertise p;
  p.GainWisdom(wisdom - p.GetWisdom());
  p.HappinessLoseInfixAndNoDisplay(100 - mood);
  return p;
}

TEST(SubjectRules, EfficiencyWeighsEachRequirementBetweenSevenAndTwentyFive) {
  struct Case {
    const char* what;
    std::vector<PropertiseAndValue> requirements;
    float wisdom, mood;
    float efficiency;
  };
  const Case cases[] = {
      // A third of the requirement or less gives 7, all of it or more 25, linear between.
      {"a third", {{A::智商, RewardType::Once, 300}}, 100, 100, 7},
      {"below a third", {{A::智商, RewardType::Once, 300}}, 20, 100, 7},
      {"all of it", {{A::智商, RewardType::Once, 300}}, 300, 100, 25},
      {"more than all", {{A::智商, RewardType::Once, 300}}, 900, 100, 25},
      {"two thirds", {{A::智商, RewardType::Once, 300}}, 200, 100, 16},
      // w/3 and 2w/3 in single precision: 11.4999998 rounds to 11.5.
      {"difficulty 1 Only 智商 at 50", {{A::智商, RewardType::Once, 100}}, 50, 100, 11.5f},
      // Luck yields nothing and still weighs: at most 25 × 700 / 875.
      {"luck", {{A::智商, RewardType::Once, 700}, {A::幸运, RewardType::Once, 175}}, 1000, 100, 20},
      // Below mood 25 wisdom counts at 0.4: 250 reads as 100, a third of 300.
      {"low mood", {{A::智商, RewardType::Once, 300}}, 250, 20, 7},
      // Emotional intelligence (100 at the start) is compared unscaled, whatever the mood.
      {"EQ unscaled", {{A::情商, RewardType::Once, 100}}, 50, 20, 25},
      // A weight of 0 takes no part: an elective's coding requirement at difficulty 1.
      {"zero weight alone", {{A::编程, RewardType::Once, 0}}, 50, 100, 7},
      {"zero weight beside another",
       {{A::编程, RewardType::Once, 0}, {A::智商, RewardType::Once, 100}},
       50,
       100,
       11.5f},
      {"no requirement", {}, 50, 100, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float e =
        WithRequirements(c.requirements).GetStudyEfficiency(Attributes(c.wisdom, c.mood));
    EXPECT_FALSE(std::isnan(e));
    EXPECT_FLOAT_EQ(e, c.efficiency);
  }
}

TEST(SubjectRules, AStudyAddsTheEfficiencyAndItsGainsStopAtTheCompletingStudy) {
  const PlayerPropertise p = Attributes(50);
  Subject s = WithRequirements({{A::智商, RewardType::Once, 100}});
  s.TotalStudyPropertiseReward = {{A::智商, RewardType::Once, 50}, {A::魅力, RewardType::Once, 37}};
  // ⌊11.5 × 50 / 100⌋ and ⌊11.5 × 37 / 100⌋.
  const auto gains = s.GetEachStudyPropertise(p);
  ASSERT_EQ(gains.size(), 2u);
  EXPECT_EQ(gains[0].value, 5);
  EXPECT_EQ(gains[1].value, 4);
  bool finished = true;
  s.Study(finished, p);
  EXPECT_FLOAT_EQ(s.MasteryLevel, 11.5f);
  EXPECT_FALSE(finished);

  // Mastery 95 at an efficiency of 7.3: this study completes it, so it pays no gains, and
  // the stored mastery goes past 100 while every reading of it stops at 100.
  Subject near = WithRequirements({{A::智商, RewardType::Once, 300}});
  near.TotalStudyPropertiseReward = {{A::智商, RewardType::Once, 150}};
  const PlayerPropertise q = Attributes(103);  // 7 + 3 × 18 / 200 = 7.27, shown as 7.3
  near.MasteryLevel = 95;
  EXPECT_FLOAT_EQ(near.GetStudyEfficiency(q), 7.3f);
  EXPECT_TRUE(near.GetEachStudyPropertise(q).empty());
  near.Study(finished, q);
  EXPECT_TRUE(finished);
  EXPECT_FLOAT_EQ(near.MasteryLevel, 102.3f);
  EXPECT_EQ(near.GetMasteryLevel(), 100);
  near.Exam();
  EXPECT_EQ(near.Score, 100);
}

TEST(SubjectRules, TheExamRoundsHalvesToEvenAndGradesByBands) {
  struct Case {
    float mastery;
    int score;
    bool pass;
    const char* grade;
  };
  const Case cases[] = {
      {59.5f, 60, true, "及格"}, {60.5f, 60, true, "及格"}, {58.5f, 58, false, "不及格"},
      {69.9f, 70, true, "中"},   {79.4f, 79, true, "中"},   {80, 80, true, "良"},
      {89.5f, 90, true, "优"},   {130, 100, true, "优"},    {-3, 0, false, "不及格"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mastery);
    Subject s;
    s.MasteryLevel = c.mastery;
    EXPECT_EQ(s.Exam(), c.pass);
    EXPECT_EQ(s.Score, c.score);
    EXPECT_EQ(s.IsPass, c.pass);
    EXPECT_TRUE(s.HadStudy);
    EXPECT_EQ(subjectRateName(s.GetSubjectRate()), c.grade);
  }
}

TEST(SubjectRules, ForecastsReadTheStoredMastery) {
  Subject s;
  s.MasteryLevel = 100;
  EXPECT_EQ(s.ExamExpect(), "85.5~90");
  s.MasteryLevel = 0;
  EXPECT_EQ(s.ExamExpect(), "0~4.5");
  // Without sign-ins the overall forecast is mastery × 0.9 ± 5; its grade is that of the
  // score so far, 0 before the exam.
  s.MasteryLevel = 50;
  std::string level;
  EXPECT_EQ(s.TotalExpect(level), "40~50");
  EXPECT_EQ(level, "不及格");
  s.SignInTimes = 2;
  s.Score = 85;
  EXPECT_EQ(s.TotalExpect(level), "46~56");
  EXPECT_EQ(level, "良");
}

TEST(SubjectRules, TheCompletionRewardRaisesDailyGainsOrCodingOnceAndRefusesTheRest) {
  Subject s;
  s.FinishPropertiseReward = {
      {A::智商, RewardType::EveryDays, 6},   {A::魅力, RewardType::EveryDays, 1},
      {A::记忆力, RewardType::EveryDays, 2}, {A::想象力, RewardType::EveryDays, 3},
      {A::编程, RewardType::EveryDays, 30},  {A::幸运, RewardType::EveryDays, 4}};
  EXPECT_EQ(s.GetSubjectRewardStr(), "智商:6  魅力:1  记忆力:2  想象力:3  编程:30  幸运:4");
  PlayerPropertise p(1);
  engine::Log::startCapture();
  s.GetSubjectReward(p);
  EXPECT_TRUE(engine::Log::contains("SomethingWrong", engine::LogLevel::Error));
  engine::Log::stopCapture();
  EXPECT_EQ(p.WisdomGainEveryday, 6);
  EXPECT_EQ(p.CharmGainEveryday, 1);
  EXPECT_EQ(p.MemeryGainEveryday, 2);
  EXPECT_EQ(p.ImaginaryGanEveryday, 3);
  EXPECT_EQ(p.GetCodeSkill(), 30);
  EXPECT_EQ(p.GetLucky(), 100);  // untouched
}

TEST(SubjectRules, TheScholarshipIsPaidFromAnAverageOf91) {
  engine::Runtime rt;
  rt.scenes().registerScene("world", [](engine::Scene&) {});
  rt.scenes().loadNow("world");
  auto* player = engine::GameObject::create("Player")->addComponent<Player>();
  auto* messages = engine::GameObject::createUi("Layer", nullptr)->addComponent<MessageManager>();
  struct Case {
    int average;
    bool paid;
    const char* moodLine;
  };
  for (const Case& c : {Case{90, false, "心情 +15"}, Case{91, true, "心情 +30"}}) {
    SCOPED_TRACE(c.average);
    player->playerPropertise.HappinessLoseInfixAndNoDisplay(50);
    const int money = player->GetMoney();
    const float mood = player->playerPropertise.GetHappiness();
    ExamResult r(c.average, SchoolYear::第一学年);
    r.DetermineScholarship();
    EXPECT_EQ(r.IsGetSholarsip, c.paid);
    EXPECT_EQ(r.scholarship, Scholarship::无);
    EXPECT_EQ(r.GradeRanking, 年级排名::无排名);
    EXPECT_EQ(player->GetMoney(), money + (c.paid ? 500 : 0));
    EXPECT_EQ(player->playerPropertise.GetHappiness(), mood + (c.paid ? 30 : 15));
    EXPECT_EQ(messages->GetStackMessageStr(), c.moodLine);  // the money is silent
  }
}

}  // namespace
}  // namespace game
