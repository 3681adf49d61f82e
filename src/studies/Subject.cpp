/*
 * Turns a player's attributes into study progress, forecasts, an exam score and rewards for one
 * subject. The efficiency is the figure the rest builds on: a study adds it to the stored mastery
 * and the gains of a study are scaled by it. The exam freezes the mastery into the score, from
 * which the grade is read. Overloads without an attributes argument look up the scene's player and
 * then do the same work. Nothing here checks the order of calls, so a caller asks for a study's
 * gains before adding that study.
 */
#include "studies/Subject.h"

#include <algorithm>

#include "core/player/Player.h"
#include "core/player/PlayerPropertise.h"
#include "engine/Log.h"
#include "engine/Numbers.h"

namespace game {

namespace {

// The scene's player's attributes, or null (logged) in a scene without one.
PlayerPropertise* SceneAttributes() {
  // The pointer leads into the live player, so rewards written through it change that player at
  // once.
  if (Player::Instance) return &Player::Instance->playerPropertise;
  engine::Log::warning("Subject: no player in this scene");
  return nullptr;
}

// What a requirement on the attribute compares with: the displayed value (scaled by mood) of
// the five intellectual and social attributes, the plain value of the others. Luck has none.
bool ComparedValue(const PlayerPropertise& p, 角色属性名 a, float& out) {
  // No default case: an attribute added to the enum is refused by the return below until it gets
  // its own case here.
  switch (a) {
    case 角色属性名::智商:
      out = p.GetDisplayWisdom();
      return true;
    case 角色属性名::魅力:
      out = p.GetDisplayCharm();
      return true;
    case 角色属性名::记忆力:
      out = p.GetDisplayMenmery();
      return true;
    case 角色属性名::想象力:
      out = p.GetDisplayImaginary();
      return true;
    case 角色属性名::编程:
      out = p.GetDisplayCodeSkill();
      return true;
    case 角色属性名::情商:
      out = p.GetEQ();
      return true;
    case 角色属性名::体质:
      out = p.GetConstitution();
      return true;
    case 角色属性名::创造力:
      out = p.GetCreativeAbility();
      return true;
    case 角色属性名::意志力:
      out = p.GetWillPower();
      return true;
    case 角色属性名::幸运:
      return false;
  }
  // Reached by a number outside the enum, which a loaded requirement can hold because its name is
  // cast from an int unchecked.
  return false;
}

// The grade bands of a score.
SubjectRate RateOf(int score) {
  // Tested from the top down, so the first match wins: 89 fails the first test and lands in 良. The
  // lowest passing band starts at 60, the same limit Exam uses.
  if (score >= 90) return SubjectRate::优;
  if (score >= 80) return SubjectRate::良;
  if (score >= 70) return SubjectRate::中;
  if (score >= 60) return SubjectRate::及格;
  return SubjectRate::不及格;
}

// low~high, each clamped and rounded to one decimal, halves to even.
std::string Range(float low, float high, float max) {
  // Clamping comes before rounding, so a forecast for mastery 0 starts at 0 and not at a negative
  // number.
  low = engine::roundHalfEven(std::clamp(low, 0.0f, max), 1);
  high = engine::roundHalfEven(std::clamp(high, 0.0f, max), 1);
  return engine::shortest(low) + "~" + engine::shortest(high);
}

}  // namespace

std::string subjectTypeName(SubjectType t) {
  return t == SubjectType::选修课 ? "选修课" : "必修课";
}

// On false, `out` keeps what the caller had in it.
bool parseSubjectType(const std::string& name, SubjectType& out) {
  if (name == "必修课") {
    out = SubjectType::必修课;
    return true;
  }
  if (name == "选修课") {
    out = SubjectType::选修课;
    return true;
  }
  return false;
}

std::string subjectRateName(SubjectRate r) {
  switch (r) {
    case SubjectRate::优:
      return "优";
    case SubjectRate::良:
      return "良";
    case SubjectRate::中:
      return "中";
    case SubjectRate::及格:
      return "及格";
    case SubjectRate::不及格:
      return "不及格";
  }
  // Catches values outside the enum, such as 1, which no grade uses.
  return "不及格";
}

// Parameters share their names with the members; inside each initializer's parentheses the name
// means the parameter, so the moves empty the arguments and not the members.
Subject::Subject(std::string SubjectName, SubjectType subjectType, int credit, int Semester,
                 int difficulty, std::vector<PropertiseAndValue> DenpentPropertiseList,
                 std::vector<PropertiseAndValue> FinishPropertiseReward, std::string finishWord,
                 std::vector<PropertiseAndValue> TotalStudyPropertiseReward)
    : SubjectName(std::move(SubjectName)),
      subjectType(subjectType),
      Semester(Semester),
      Credit(credit),
      Difficulty(difficulty),
      FinishWord(std::move(finishWord)),
      DenpentPropertiseList(std::move(DenpentPropertiseList)),
      FinishPropertiseReward(std::move(FinishPropertiseReward)),
      TotalStudyPropertiseReward(std::move(TotalStudyPropertiseReward)) {}

Course::Course(std::string SubjectName, SubjectType subjectType, int credit, int Semester,
               int difficulty, std::vector<PropertiseAndValue> DenpentPropertiseList,
               std::vector<PropertiseAndValue> FinishPropertiseReward, std::string finishWord,
               std::vector<PropertiseAndValue> TotalStudyPropertiseReward, int courseLevel,
               bool isPass, std::vector<std::string> afterCourseList, std::string courseTreeName)
    : Subject(std::move(SubjectName), subjectType, credit, Semester, difficulty,
              std::move(DenpentPropertiseList), std::move(FinishPropertiseReward),
              std::move(finishWord), std::move(TotalStudyPropertiseReward)),
      CourseLevel(courseLevel),
      AfterCourseList(std::move(afterCourseList)),
      CourseTreeName(std::move(courseTreeName)) {
  // Set in the body because IsPass belongs to the base class and cannot stand in this initializer
  // list. HadStudy stays false, so an elective can count as passed without having been examined.
  IsPass = isPass;
}

// Clamps only the answer; the stored mastery stays as the studies left it.
float Subject::GetMasteryLevel() const { return std::clamp(MasteryLevel, 0.0f, 100.0f); }

float Subject::GetStudyEfficiency(const PlayerPropertise& p) const {
  // A weight of 0 would divide 0 by 0 below and pass a NaN through the clamps, so weights of
  // 0 or less take no part, neither as a term nor in the sum of weights.
  int W = 0;
  // The sum saturates because large requirements could otherwise overflow int and turn the total
  // negative, which the next test would take for no requirements.
  for (const PropertiseAndValue& r : DenpentPropertiseList)
    if (r.value > 0) W = engine::saturatingAdd(W, r.value);
  // Also the way out for an empty requirement list.
  if (W <= 0) return BasicStudyEfficiency;
  float total = 0;
  for (const PropertiseAndValue& r : DenpentPropertiseList) {
    if (r.value <= 0) continue;
    float v = 0;
    // Skipping here leaves the weight inside W, so luck lowers the ceiling: with luck at 25 of a
    // total weight of 100, the other requirements reach at most 25 × 0.75 = 18.75, rounded to
    // 18.8.
    if (!ComparedValue(p, r.propertyName, v)) continue;  // luck only weighs
    const float w = static_cast<float>(r.value);
    // 7 at a third of the requirement, 25 at the whole of it, linear between; single
    // precision throughout, as the texts and tests of the numbers expect.
    float e = BasicStudyEfficiency + (v - w / 3.0f) * 18.0f / (2.0f * w / 3.0f);
    // For a requirement of 30 and a value of 20, e is 7 + (20 − 10) × 18 / 20 = 16. A value of 10
    // or less gives 7, and one of 30 or more gives 25.
    e = std::clamp(e, BasicStudyEfficiency, MaxStudyEfficiency);
    total += e * w / static_cast<float>(W);
  }
  return engine::roundHalfEven(total, 1);
}

float Subject::GetStudyEfficiency() const {
  const PlayerPropertise* p = SceneAttributes();
  return p ? GetStudyEfficiency(*p) : BasicStudyEfficiency;
}

std::string Subject::GetStudyEfficiencyStr() const {
  return engine::shortest(GetStudyEfficiency());
}

void Subject::Study(bool& finished, const PlayerPropertise& p) {
  MasteryLevel += GetStudyEfficiency(p);
  // Tests the stored mastery, so any further study of a finished subject reports finished again
  // and still raises the mastery.
  finished = MasteryLevel >= 100;
}

void Subject::Study(bool& finished) {
  MasteryLevel += GetStudyEfficiency();
  finished = MasteryLevel >= 100;
}

std::vector<PropertiseAndValue> Subject::GetEachStudyPropertise(const PlayerPropertise& p) const {
  const float e = GetStudyEfficiency(p);
  std::vector<PropertiseAndValue> gains;
  // The same limit as in Study, seen from before the addition: at mastery 80 an efficiency of 20
  // gives no gains. Once the study has been added, this would judge the following one instead.
  if (e >= 100 - MasteryLevel) return gains;  // this study completes the subject
  // Each gain is cut to a whole number: a total of 112 at efficiency 16 gives 17.92, paid as 17.
  // The fractions are dropped at every study, so the gains can add up to less than the total.
  for (const PropertiseAndValue& r : TotalStudyPropertiseReward)
    gains.push_back(
        {r.propertyName, r.rewardType, engine::truncToInt(e * static_cast<float>(r.value) / 100)});
  return gains;
}

std::vector<PropertiseAndValue> Subject::GetEachStudyPropertise() const {
  const PlayerPropertise* p = SceneAttributes();
  return p ? GetEachStudyPropertise(*p) : std::vector<PropertiseAndValue>{};
}

// Nothing records that the reward was paid, so each call adds it again; paying it once is up to
// the caller.
void Subject::GetSubjectReward(PlayerPropertise& p) const {
  for (const PropertiseAndValue& r : FinishPropertiseReward) {
    const float v = static_cast<float>(r.value);
    switch (r.propertyName) {
      case 角色属性名::智商:
        p.WisdomGainEveryday += v;
        break;
      case 角色属性名::魅力:
        p.CharmGainEveryday += v;
        break;
      case 角色属性名::记忆力:
        p.MemeryGainEveryday += v;
        break;
      case 角色属性名::想象力:
        p.ImaginaryGanEveryday += v;
        break;
      case 角色属性名::编程:
        p.GainCodeSkill(v);  // once, not daily
        break;
      // An attribute without a case is only logged, and the loop goes on to the remaining rewards.
      default:
        engine::Log::error("SomethingWrong: no completion reward of " +
                           attributeName(r.propertyName));
    }
  }
}

void Subject::GetSubjectReward() const {
  if (PlayerPropertise* p = SceneAttributes()) GetSubjectReward(*p);
}

bool Subject::Exam() {
  // Reads the clamped mastery, so the score stays within 0 to 100 even when the last study
  // overshot. Halves go to the even neighbour: 59.5 becomes 60 and passes, while 58.5 becomes 58
  // and fails.
  Score = engine::truncToInt(engine::roundHalfEven(GetMasteryLevel()));
  HadStudy = true;
  IsPass = Score > 59;
  return IsPass;
}

SubjectRate Subject::GetSubjectRate() const { return RateOf(Score); }

std::string Subject::ExamExpect() const {
  // Uses the stored mastery. At 50 the text is "40.5~49.5"; at 98 the upper end, 92.7, is cut to
  // 90.
  const float m = MasteryLevel;
  return Range((m - 5) * 0.9f, (m + 5) * 0.9f, 90);
}

std::string Subject::TotalExpect(std::string& level) const {
  // The grade word follows the exam score and not the forecast, so before the exam it is 不及格
  // whatever the range says.
  level = subjectRateName(RateOf(Score));
  // Each sign-in is worth 3 points: mastery 50 with 2 sign-ins gives 45 + 6 = 51, shown as
  // "46~56".
  const float base = MasteryLevel * 0.9f + static_cast<float>(SignInTimes) * 3;
  return Range(base - 5, base + 5, 100);
}

std::string Subject::GetSubjectRewardStr() const {
  std::string out;
  for (const PropertiseAndValue& r : FinishPropertiseReward) {
    // The separator goes in front of every entry but the first, so the text has no trailing spaces
    // and is empty without rewards.
    if (!out.empty()) out += "  ";
    out += attributeName(r.propertyName) + ":" + std::to_string(r.value);
  }
  return out;
}

}  // namespace game
