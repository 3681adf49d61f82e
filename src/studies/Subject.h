#pragma once
// One unit of study: a required subject of a school year, or, as the derived Course, an
// elective. A subject records how far it is mastered (0 to 100); every study adds the study
// efficiency, which weighs the player's attributes against the subject's requirements; the
// exam turns the mastery into a score, a pass or fail and a grade. Subjects are held as shared
// objects: one subject stands in several lists of the studies service and stays one object.
#include <string>
#include <vector>

#include "core/Types.h"

namespace game {

class PlayerPropertise;

enum class RewardType { Once = 0, EveryDays = 1 };

// An attribute with a value: a requirement, a completion reward or a per-study reward. The
// loader marks completion rewards EveryDays and the others Once; no rule reads the mark.
struct PropertiseAndValue {
  角色属性名 propertyName = 角色属性名::智商;
  RewardType rewardType = RewardType::Once;
  int value = 0;

  template <class A>
  void serialize(A& a) {
    int name = static_cast<int>(propertyName), type = static_cast<int>(rewardType);
    a(name, type, value);
    propertyName = static_cast<角色属性名>(name);
    rewardType = static_cast<RewardType>(type);
  }
  bool operator==(const PropertiseAndValue&) const = default;
};

enum class SubjectType { 必修课 = 0, 选修课 = 1 };

// A subject's grade; the member name is shown.
enum class SubjectRate { 不及格 = 0, 及格 = 2, 中 = 3, 良 = 4, 优 = 5 };

// The member names, as shown; parsing answers false for any other text.
std::string subjectTypeName(SubjectType t);
bool parseSubjectType(const std::string& name, SubjectType& out);
std::string subjectRateName(SubjectRate r);

class Subject {
 public:
  // The lowest and highest efficiency one requirement can yield.
  static constexpr float BasicStudyEfficiency = 7;
  static constexpr float MaxStudyEfficiency = 25;

  Subject() = default;
  Subject(std::string SubjectName, SubjectType subjectType, int credit, int Semester,
          int difficulty, std::vector<PropertiseAndValue> DenpentPropertiseList,
          std::vector<PropertiseAndValue> FinishPropertiseReward, std::string finishWord,
          std::vector<PropertiseAndValue> TotalStudyPropertiseReward);

  std::string SubjectName;  // subjects are told apart by object, not by name
  SubjectType subjectType = SubjectType::必修课;
  int Semester = 1;  // the school year of a required subject; every elective holds 1
  int Credit = 0;
  int Score = 0;           // 0 until examined
  float MasteryLevel = 0;  // stored unclamped: the completing study may carry it past 100
  int Difficulty = 1;
  std::string FinishWord;
  bool HadStudy = false;  // examined
  bool IsPass = false;
  int SignInTimes = 0;  // lecture sign-ins; nothing raises them yet
  std::vector<PropertiseAndValue> DenpentPropertiseList;       // requirements
  std::vector<PropertiseAndValue> FinishPropertiseReward;      // the completion reward
  std::vector<PropertiseAndValue> TotalStudyPropertiseReward;  // all studies from 0 to 100

  const std::string& GetSubjectName() const { return SubjectName; }
  SubjectType GetSubjectType() const { return subjectType; }
  int GetSemester() const { return Semester; }
  int GetCredit() const { return Credit; }
  int GetScore() const { return Score; }
  // The mastery within 0 … 100; every rule that speaks of mastery without "stored" reads this.
  float GetMasteryLevel() const;
  int GetDifficulty() const { return Difficulty; }
  const std::string& GetFnishWord() const { return FinishWord; }
  bool GetHadStudy() const { return HadStudy; }
  bool GetIsPass() const { return IsPass; }
  int GetSignInTimes() const { return SignInTimes; }

  // Mastery one study adds now, for the attributes given: the requirement-weighted mean of
  // each requirement's 7 … 25, rounded to one decimal, halves to even. Luck yields nothing but
  // counts in the weights. Requirements of 0 or less are left out, and a subject with no
  // positive requirement studies at the lowest efficiency.
  float GetStudyEfficiency(const PlayerPropertise& p) const;
  // The same for the scene's player (the lowest efficiency, logged, without one).
  float GetStudyEfficiency() const;
  std::string GetStudyEfficiencyStr() const;

  // One study: the efficiency added to the stored mastery; `finished` once it reaches 100.
  void Study(bool& finished, const PlayerPropertise& p);
  void Study(bool& finished);
  // The gains one study would pay now: each per-study total scaled by the efficiency, none
  // for the study that completes the subject.
  std::vector<PropertiseAndValue> GetEachStudyPropertise(const PlayerPropertise& p) const;
  std::vector<PropertiseAndValue> GetEachStudyPropertise() const;
  // The completion reward, silently: daily gains of wisdom, charm, memory and imagination, or
  // coding skill once; any other attribute logs "SomethingWrong".
  void GetSubjectReward(PlayerPropertise& p) const;
  void GetSubjectReward() const;

  // Scores the subject: the mastery rounded (halves to even), HadStudy, and passed at 60 or
  // more. Answers whether it passed; the studies service files it in its lists.
  bool Exam();
  SubjectRate GetSubjectRate() const;
  // The exam forecast "low~high", both (mastery ∓ 5) × 0.9 within 0 … 90.
  std::string ExamExpect() const;
  // The overall forecast with sign-ins, and the grade word of the current score.
  std::string TotalExpect(std::string& level) const;
  // The completion reward as "name:value" entries joined by two spaces.
  std::string GetSubjectRewardStr() const;

  template <class A>
  void serialize(A& a) {
    int type = static_cast<int>(subjectType);
    a(SubjectName, type, Semester, Credit, Score, MasteryLevel, Difficulty, FinishWord, HadStudy,
      IsPass, SignInTimes, DenpentPropertiseList, FinishPropertiseReward,
      TotalStudyPropertiseReward);
    subjectType = static_cast<SubjectType>(type);
  }
};

// An elective, offered in the school year of its level.
class Course : public Subject {
 public:
  Course() = default;
  Course(std::string SubjectName, SubjectType subjectType, int credit, int Semester, int difficulty,
         std::vector<PropertiseAndValue> DenpentPropertiseList,
         std::vector<PropertiseAndValue> FinishPropertiseReward, std::string finishWord,
         std::vector<PropertiseAndValue> TotalStudyPropertiseReward, int courseLevel, bool isPass,
         std::vector<std::string> afterCourseList, std::string courseTreeName);

  int CourseLevel = 1;                       // the school year that offers it
  std::vector<std::string> AfterCourseList;  // always empty
  std::string CourseTreeName;                // the group it was read from

  int GetCourseLevel() const { return CourseLevel; }
  const std::vector<std::string>& GetAfterCourseList() const { return AfterCourseList; }
  const std::string& GetCourseTreeName() const { return CourseTreeName; }

  template <class A>
  void serialize(A& a) {
    Subject::serialize(a);
    a(CourseLevel, AfterCourseList, CourseTreeName);
  }
};

}  // namespace game
