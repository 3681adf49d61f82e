// The studies through the school years: the exam's scores, average and scholarship, the fail
// limit over a run, the switch to the next year, the grade-point average of past years, the
// holiday summary; and the record of "/subject.save" with the subjects it shares.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/Files.h"
#include "engine/SaveFile.h"
#include "studies/SubjectManagerSaver.h"
#include "studies/studies_world.h"

namespace game::testing {
namespace {

// Runs the subject manager through exams and year changes on small hand-made subjects, then saves
// its record and loads it into a new manager. An exam takes the semester's required subjects and
// the chosen electives, appends them to the examined list and adds failures to a list that grows
// over the run. The order is to fill the lists, hold the exam, set the school year and only then
// call NextSemester. The lists share subjects through shared_ptr, so many checks compare identity,
// and a load has to rebuild that sharing.
class SemesterTest : public StudiesWorld {};

TEST_F(SemesterTest, TheExamScoresTheYearAndItsAverageDecidesTheScholarship) {
  struct Case {
    std::vector<float> required, electives;
    int average;
    bool scholarship;
  };
  // Averages are cut, not rounded, and the scholarship begins between 90 and 91: 275 / 3 is 91.67,
  // becomes 91 and earns it, while 271 / 3 is 90.33, becomes 90 and does not. The empty year must
  // give 0 without dividing by its zero subjects.
  const Case cases[] = {
      {{80, 95, 100}, {90, 92, 99}, 92, true},  // ⌊556 / 6⌋
      {{80, 95, 100}, {}, 91, true},            // three subjects, no electives chosen
      {{90, 90, 91}, {}, 90, false},
      {{}, {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.average);
    sm->SemesterSubjectList.clear();
    sm->SelectCourseThisSemester.clear();
    for (float m : c.required) sm->SemesterSubjectList.push_back(required("必", 1, m));
    for (float m : c.electives) sm->SelectCourseThisSemester.push_back(elective("选", 1, m));
    // The examined list is not cleared between cases, so its growth is measured and not its size.
    const size_t examined = sm->FinishSubjectList.size();
    sm->ExamBeggin();
    EXPECT_EQ(sm->FinishSubjectList.size(), examined + c.required.size() + c.electives.size());
    EXPECT_EQ(sm->LastExamResult.AverageScore, c.average);
    EXPECT_EQ(sm->LastExamResult.IsGetSholarsip, c.scholarship);
    EXPECT_EQ(sm->ExamResultList.back().AverageScore, c.average);
    // Reading the summary also uses up the pending gains. Otherwise the next case's text would
    // still carry this one's mood line.
    const std::string summary = sm->GetVocationResultText();
    // The sentence, then the pending gains, the scholarship's mood line first.
    EXPECT_EQ(
        summary,
        c.scholarship
            ? "你这次考试的成绩不错，获得了校奖学金！！你因此过了一个开心的假期。\n心情 +30"
            : "你这次考试的成绩一般，没有获得奖学金。假期到了，是时候回家好好休息了。\n心情 +15");
  }
  // The summary with nothing pending ends with its sentence's line break.
  EXPECT_EQ(sm->GetVocationResultText().back(), '\n');
}

TEST_F(SemesterTest, TheFourthFailedExamOfARunEndsIt) {
  // 59.4 must not be lifted to the pass mark, while the elective at exactly 60 passes; that makes
  // three failures and not four.
  sm->SemesterSubjectList = {required("一", 1, 10), required("二", 1, 20),
                             required("三", 1, 59.4f)};
  sm->SelectCourseThisSemester = {elective("过", 1, 60)};
  sm->ExamBeggin();
  EXPECT_EQ(sm->SubjectThatNoPass.size(), 3u);
  // Three failures are still allowed.
  EXPECT_FALSE(sm->CheckGameIsOver());
  gm->CurrentSchoolYear = SchoolYear::第二学年;
  sm->SemesterSubjectList = {required("四", 2, 0)};
  sm->SelectCourseThisSemester.clear();
  // Failures add up over the years: the three from the first exam stay and this one makes four,
  // which ends the run.
  sm->ExamBeggin();
  EXPECT_TRUE(sm->CheckGameIsOver());
}

TEST_F(SemesterTest, TheNextYearTakesItsSubjectsAndKeepsOnlyThePassedElectives) {
  auto a1 = required("一甲", 1, 90), a2 = required("二甲", 2, 0), b2 = required("二乙", 2, 0),
       c3 = required("三甲", 3, 0);
  // The full list mixes subjects of different years, from which NextSemester has to pick.
  sm->SubjectList = {a1, a2, b2, c3};
  sm->SemesterSubjectList = {a1};
  auto passed = elective("过了", 1, 70), failed = elective("挂了", 1, 10);
  sm->SelectCourseThisSemester = {passed, failed};
  sm->ExamBeggin();
  // Set before NextSemester, which picks subjects by the current year: with year two it takes a2
  // and b2 and passes over a1 and c3.
  gm->CurrentSchoolYear = SchoolYear::第二学年;
  sm->NextSemester();
  // Comparing vectors of shared_ptr compares addresses, so the semester must hold the very objects
  // of the full list and not equal copies.
  EXPECT_EQ(sm->SemesterSubjectList, (std::vector<std::shared_ptr<Subject>>{a2, b2}));
  EXPECT_EQ(sm->PassCourseList, (std::vector<std::shared_ptr<Course>>{passed}));
  EXPECT_TRUE(sm->SelectCourseThisSemester.empty());
  // The failed one is left only in the examined list and the failures.
  EXPECT_EQ(sm->SubjectThatNoPass, (std::vector<std::shared_ptr<Subject>>{failed}));
  // Required subjects are examined before electives, each in list order, so the failed elective
  // stands last.
  EXPECT_EQ(sm->FinishSubjectList.back(), failed);
}

TEST_F(SemesterTest, TheGradePointAveragesPastYearsRequiredSubjectsByCredit) {
  // The last argument is the credit. Mastery stays 0 because the scores are set by hand below,
  // with no exam held.
  auto first = required("一", 1, 0, 2), second = required("二", 2, 0, 3),
       third = required("三", 3, 0, 5);
  first->Score = 90;
  second->Score = 61;
  third->Score = 100;
  sm->SubjectList = {first, second, third};
  sm->PassCourseList = {elective("选", 1, 0)};  // electives never count
  sm->PassCourseList[0]->Score = 0;
  sm->PassCourseList[0]->Credit = 10;
  EXPECT_EQ(sm->CaculateTotalGradePoint(), 0);  // the first year has no past
  gm->CurrentSchoolYear = SchoolYear::第三学年;
  // 180 + 183 is 363, and 363 / 5 is 72.6, cut to 72. The third-year subject belongs to the
  // current year and is left out; counting its 100 at 5 credits would give 86.
  EXPECT_EQ(sm->CaculateTotalGradePoint(), 72);  // ⌊(2 × 90 + 3 × 61) / 5⌋
  first->Credit = second->Credit = 0;
  // With no credits to divide by, the result is 0.
  EXPECT_EQ(sm->CaculateTotalGradePoint(), 0);
}

TEST_F(SemesterTest, AWorldIsMadeWithCourseSelectionClosedAndANewGameOpensIt) {
  // Left open by a run before a return to the menu.
  MyComputerPanel::SelectCourseSystemSetActive();
  // The open flag is static and so outlives the scene; it is the making of a new SubjectManager
  // that closes it.
  rt.scenes().loadNow("world");
  engine::GameObject::create("SubjectManager")->addComponent<SubjectManager>();
  EXPECT_FALSE(MyComputerPanel::IsSelectCourSystemActive);
  SubjectManager::Instance->OpenSelectCourseSystem();
  EXPECT_TRUE(MyComputerPanel::IsSelectCourSystemActive);
}

// ---- the save -------------------------------------------------------------------------------

class SubjectSaveTest : public StudiesWorld {
 protected:
  // The same file the manager saves to and loads from, so a test can put a record of its own in
  // its place.
  std::string path() const { return engine::Files::persistentPath() + SubjectManager::kSaveFile; }
};

TEST_F(SubjectSaveTest, ARoundTripKeepsEverySharedSubjectOneObject) {
  // The fraction matters: mastery must come back as 33.36 while the exam score beside it is the
  // whole number 33.
  auto math = required("高等数学", 1, 33.36f, 2);
  math->DenpentPropertiseList = {{角色属性名::智商, RewardType::Once, 100}};
  math->FinishPropertiseReward = {{角色属性名::智商, RewardType::EveryDays, 2}};
  math->TotalStudyPropertiseReward = {{角色属性名::智商, RewardType::Once, 50}};
  auto later = required("结构力学", 2, 0);
  auto chosen = elective("工程测量", 1, 100);
  chosen->CourseTreeName = "结构与力学";
  auto other = elective("建筑素描", 1, 0);
  sm->SubjectList = {math, later};
  sm->SemesterSubjectList = {math};
  sm->AllCourseList = {chosen, other};
  sm->SelectCourseThisSemester = {chosen};
  sm->ThesisList = {{"题目", "摘要", "甲；乙"}};
  sm->ExamBeggin();  // math fails (33), the elective passes: both examined
  sm->selectedThesis = SelectedThesis{{"题目", "摘要", "甲；乙"}, 1, 2, 3};
  ASSERT_TRUE(sm->SaveDate());

  // The scene is loaded afresh and new managers are made, so what the loaded manager holds comes
  // from the file and not from the objects built above.
  rt.scenes().loadNow("world");
  engine::GameObject::create("GameManager")->addComponent<GameManager>();
  auto* loaded = engine::GameObject::create("SubjectManager")->addComponent<SubjectManager>();
  loaded->LoadGame();
  ASSERT_EQ(loaded->SubjectList.size(), 2u);
  ASSERT_EQ(loaded->AllCourseList.size(), 2u);
  ASSERT_EQ(loaded->FinishSubjectList.size(), 2u);
  // One object wherever it stands.
  EXPECT_EQ(loaded->SemesterSubjectList[0], loaded->SubjectList[0]);
  EXPECT_EQ(loaded->FinishSubjectList[0], loaded->SubjectList[0]);
  EXPECT_EQ(loaded->SubjectThatNoPass[0], loaded->SubjectList[0]);
  EXPECT_EQ(loaded->SelectCourseThisSemester[0], loaded->AllCourseList[0]);
  EXPECT_EQ(loaded->FinishSubjectList[1], loaded->AllCourseList[0]);
  // Mastery is written through the full elective list and read through the examined one, which
  // works only if both point to one object.
  loaded->AllCourseList[0]->MasteryLevel = 5;  // a change through one list shows in the others
  EXPECT_EQ(loaded->FinishSubjectList[1]->MasteryLevel, 5);
  // Every value as it was saved.
  const Subject& m = *loaded->SubjectList[0];
  EXPECT_EQ(m.SubjectName, "高等数学");
  // Compared exactly, so the save may not round the float.
  EXPECT_EQ(m.MasteryLevel, 33.36f);
  EXPECT_EQ(m.Score, 33);
  EXPECT_TRUE(m.HadStudy);
  EXPECT_EQ(m.Credit, 2);
  EXPECT_EQ(m.DenpentPropertiseList, math->DenpentPropertiseList);
  EXPECT_EQ(m.FinishPropertiseReward, math->FinishPropertiseReward);
  EXPECT_EQ(m.TotalStudyPropertiseReward, math->TotalStudyPropertiseReward);
  EXPECT_EQ(loaded->AllCourseList[0]->CourseTreeName, "结构与力学");
  EXPECT_TRUE(loaded->AllCourseList[0]->IsPass);
  EXPECT_EQ(loaded->ThesisList, sm->ThesisList);
  ASSERT_TRUE(loaded->selectedThesis);
  EXPECT_EQ(loaded->selectedThesis->induction, 3);
  ASSERT_EQ(loaded->ExamResultList.size(), 1u);
  // The scores 33 and 100 average 66.5, cut to 66.
  EXPECT_EQ(loaded->ExamResultList[0].AverageScore, 66);
  // The latest result lives only in memory.
  EXPECT_EQ(loaded->LastExamResult.schoolYear, 0);
}

TEST_F(SubjectSaveTest, ADamagedRecordIsRefusedWhole) {
  // The record keeps one table of subjects, and its lists name them by position, which is how
  // sharing survives a save. This smallest valid record has a required subject at 0 and an
  // elective at 1, each named by a list.
  SubjectManagerSaver good;
  good.Subjects.resize(2);
  good.Subjects[1].IsCourse = true;
  good.SubjectList = {0};
  good.AllCourseList = {1};
  struct Case {
    const char* what;
    std::function<void(SubjectManagerSaver&)> damage;
  };
  // With two entries the valid places are 0 and 1, so 7 is out of range. The other cases break the
  // kind of subject a list may name, the range of a value, or the rule that each entry is named
  // somewhere.
  const Case cases[] = {
      {"a place past the table", [](SubjectManagerSaver& r) { r.SubjectList = {7}; }},
      {"an elective list naming a required subject",
       [](SubjectManagerSaver& r) { r.AllCourseList = {0}; }},
      {"a difficulty of 0", [](SubjectManagerSaver& r) { r.Subjects[0].course.Difficulty = 0; }},
      {"a mastery that is not a number",
       [](SubjectManagerSaver& r) { r.Subjects[0].course.MasteryLevel = std::nanf(""); }},
      {"an entry no list names", [](SubjectManagerSaver& r) { r.Subjects.emplace_back(); }},
      {"an average past 100",
       [](SubjectManagerSaver& r) { r.ExamResultList = {ExamResult(101, SchoolYear::第一学年)}; }},
  };
  ASSERT_TRUE(engine::SaveFile::write(path(), good));
  // The undamaged record must be readable first, or the refusals below would prove nothing about
  // the damage.
  ASSERT_TRUE(engine::SaveFile::read<SubjectManagerSaver>(path()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh copy, so damage does not pile up.
    SubjectManagerSaver bad = good;
    c.damage(bad);
    // Writing a damaged record succeeds; the rules are checked on reading.
    ASSERT_TRUE(engine::SaveFile::write(path(), bad));
    EXPECT_FALSE(engine::SaveFile::read<SubjectManagerSaver>(path()));
    // A marker subject that must still be there after LoadGame, which shows that a refused record
    // leaves the manager's list as it was.
    sm->SubjectList = {required("留下", 1, 0)};
    sm->LoadGame();
    ASSERT_EQ(sm->SubjectList.size(), 1u);  // nothing taken over in part
    EXPECT_EQ(sm->SubjectList[0]->SubjectName, "留下");
  }
}

}  // namespace
}  // namespace game::testing
