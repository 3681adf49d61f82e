// The displays of the studies on the student card and in the world: a subject's slot, this
// year's table, the grade-point line, the year rows and a lecture board.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "studies/BlackBroad.h"
#include "studies/StudyPages.h"
#include "studies/SubjectDisplay.h"
#include "studies/studies_world.h"

namespace game::testing {
namespace {

// Builds the studies pages on a canvas and checks the texts they show against subjects and a
// school year set by hand. The data goes into the subject manager or the game manager first, then
// the page is switched on and its texts are read back, so the order of those steps matters. The
// lecture board has no page: it is a world object that takes its text from its building's lesson
// when the scene steps or SetBoard is called.
class SubjectDisplaysTest : public StudiesWorld {
 protected:
  void SetUp() override {
    StudiesWorld::SetUp();
    canvas = engine::GameObject::createUi("Canvas", nullptr);
  }
  engine::GameObject* canvas = nullptr;
  // An unset handle reads as an empty string, so a text the page left unwired fails its comparison
  // instead of crashing the test.
  static std::string text(const engine::Handle<engine::ui::Text>& t) { return t ? t->text : ""; }
};

TEST_F(SubjectDisplaysTest, ASubjectSlotAndThisYearsTableShowTheSubject) {
  auto s = required("结构力学", 1, 33.36f, 3);
  s->Difficulty = 3;
  sm->SemesterSubjectList = {s};
  engine::GameObject* page = buildThisYearPage(canvas, {900, 490});
  engine::GameObject* grades = buildGradesPage(canvas, {900, 490});
  page->setActive(true);
  grades->setActive(true);
  const SubjectDisplay& d = *page->getComponent<CurrentSemesterPage>()->SubjectDisplayList[0];
  EXPECT_EQ(text(d.SubjectName), "结\n构\n力\n学");  // four characters on four lines
  EXPECT_EQ(text(d.Difficulty), "难度：3");
  EXPECT_EQ(text(d.Credit), "3学分");
  EXPECT_EQ(text(d.MasterLevel), "学科掌握度：33.4%");
  // The forecast is mastery × 0.9 ± 4.5: 33.36 gives 30.02, hence 25.5~34.5. The overall one below
  // takes ± 5 in whole numbers, 25~35.
  EXPECT_EQ(text(d.ExamExpect), "预期考试成绩：25.5~34.5");
  EXPECT_EQ(text(d.SignInTimes), "签到次数：0");
  EXPECT_EQ(text(d.NomalGrade), "平时成绩：0");
  // The grade follows the score, still 0 before the exam, not the forecast range.
  EXPECT_EQ(text(d.TotalExpect), "总评分预估：25~35   评级：不及格");
  // Slots beyond the year's subjects stay as they were: hidden.
  EXPECT_FALSE(
      page->getComponent<CurrentSemesterPage>()->SubjectDisplayList[1]->gameObject().activeSelf());

  const ThisSemesterSubject& row =
      *grades->getComponentInChildren<ThisSemesterSubjectTable>()->ThisSemesterSubjectList[0];
  EXPECT_EQ(text(row.Name), "结构力学");
  EXPECT_EQ(text(row.SubjectHandle), "33%");
  EXPECT_EQ(text(row.SubjectDificuty), "难度:4");  // shown one higher
  EXPECT_EQ(text(row.SubjectCredit), "学分:3");
  EXPECT_EQ(text(grades->getComponentInChildren<SubjectTable>()->TotalGradePoint), "各学期总绩点0");
}

TEST_F(SubjectDisplaysTest, YearRowsStayBlankUntilTheirYearIsOver) {
  engine::GameObject* grades = buildGradesPage(canvas, {900, 490});
  std::vector<YearGradeDisplay*> years;
  for (int i = 0; i < 4; ++i)
    years.push_back(
        grades->findDeep("YearGradeDisplay" + std::to_string(i))->getComponent<YearGradeDisplay>());
  grades->setActive(true);
  for (YearGradeDisplay* y : years) EXPECT_FALSE(y->TextList[0]->gameObject().activeSelf());
  // The rows take in the year when the page is switched on, so it is closed before the year
  // changes.
  grades->setActive(false);
  gm->CurrentSchoolYear = SchoolYear::第三学年;
  grades->setActive(true);
  // In the third year two years are over: rows 0 and 1 show, and row 2, the year in progress,
  // stays hidden.
  EXPECT_TRUE(years[0]->TextList[0]->gameObject().activeSelf());
  EXPECT_TRUE(years[1]->TextList[0]->gameObject().activeSelf());
  EXPECT_FALSE(years[2]->TextList[0]->gameObject().activeSelf());
  EXPECT_EQ(years[0]->SchoolYearText->text, "第一学年");
}

TEST_F(SubjectDisplaysTest, ALectureBoardReadsTodaysLectureOrNone) {
  auto board = [](BlackBroadType type, const std::string& building) {
    engine::GameObject* o = engine::GameObject::create("BlackBroad");
    auto* tm = o->addComponent<engine::ui::TextMesh>();
    tm->text = "公告栏";
    auto* b = o->addComponent<BlackBroad>();
    b->blackBroadType = type;
    b->BuildingName = building;
    b->text = tm;
    return tm;
  };
  auto* teaching = board(BlackBroadType::TeachingBuilding, "");
  auto* academy = board(BlackBroadType::Academy, "土木学院");
  rt.step();
  EXPECT_EQ(teaching->text, "今日无课");
  EXPECT_EQ(academy->text, "公告栏");  // no academy is listed: the authored text stays
  sm->TheFirstTeachingBuilding.IsTodayHaveLesson = true;
  sm->TheFirstTeachingBuilding.TodaySubject = "高等数学";
  // The board took its text in the step above, so it has to be told to read the changed lesson.
  teaching->gameObject().getComponent<BlackBroad>()->SetBoard();
  EXPECT_EQ(teaching->text, "今日课程：\n\n高等数学");
}

}  // namespace
}  // namespace game::testing
