// The exam day as the player goes through it: the narration clicked through (a click while a
// line fades in does not count), three of the five options, the exam, the result grid, and
// then the holiday summary with the next-year button, or the game-over panel.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "studies/ExamPanel.h"
#include "studies/ExamResultPanel.h"
#include "studies/desk_world.h"

namespace game::testing {
namespace {

class ExamDayTest : public DeskWorld {
 protected:
  void SetUp() override {
    DeskWorld::SetUp();
    panel = exam->getComponent<ExamPanel>();
  }
  void year(std::vector<float> required, std::vector<float> electives) {
    subjects->SemesterSubjectList.clear();
    subjects->SelectCourseThisSemester.clear();
    int i = 0;
    for (float m : required)
      subjects->SemesterSubjectList.push_back(subject("必" + std::to_string(i++), 100, m));
    for (float m : electives) {
      auto c = std::make_shared<Course>();
      c->SubjectName = "选" + std::to_string(i++);
      c->subjectType = SubjectType::选修课;
      c->MasteryLevel = m;
      subjects->SelectCourseThisSemester.push_back(c);
    }
  }
  // The texts of the lines in the text box, in order.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const auto& c : panel->TextBox->children())
      if (c->name() == "Line") out.push_back(c->getComponent<engine::ui::Text>()->text);
    return out;
  }
  engine::GameObject* boxChild(const char* name) const {
    for (const auto& c : panel->TextBox->children())
      if (c->name() == name) return c.get();
    return nullptr;
  }
  // Through the narration to the option row.
  void throughTheNarration() {
    hub->OpenExamPanel();
    stepSeconds(0.75f + 0.25f + 0.55f);
    for (int i = 0; i < 3; ++i) {
      click();
      stepSeconds(0.55f);
    }
  }
  // An option, then the exam, up to the result line.
  void takeTheExam(int option) {
    engine::GameObject* row = boxChild("ButtonPanel");
    ASSERT_NE(row, nullptr);
    row->findDeep("Option" + std::to_string(option))->getComponent<engine::ui::Button>()->click();
    stepSeconds(0.25f + 2.05f + 0.25f + 0.55f);
  }
  ExamPanel* panel = nullptr;
};

TEST_F(ExamDayTest, TheNarrationWaitsForAClickAfterEachLineHasFadedIn) {
  year({90}, {});
  hub->OpenExamPanel();
  stepSeconds(0.75f + 0.25f + 0.2f);
  EXPECT_EQ(lines(), (std::vector<std::string>{"今天是考试日，不知不觉，一个学期就过去了。"}));
  click();  // while it still fades in: not counted
  stepSeconds(0.5f);
  EXPECT_EQ(lines().size(), 1u);
  click();
  stepSeconds(0.55f);
  ASSERT_EQ(lines().size(), 2u);
  click();
  stepSeconds(0.55f);
  click();
  stepSeconds(0.1f);
  // Three different titles of the five on the option row.
  engine::GameObject* row = boxChild("ButtonPanel");
  ASSERT_NE(row, nullptr);
  std::set<std::string> titles;
  for (int i = 0; i < 3; ++i)
    titles.insert(row->findDeep("Option" + std::to_string(i))
                      ->getComponentInChildren<engine::ui::Text>()
                      ->text);
  EXPECT_EQ(titles.size(), 3u);
  for (const std::string& t : titles)
    EXPECT_NE(std::find(panel->OptionTitleArray.begin(), panel->OptionTitleArray.end(), t),
              panel->OptionTitleArray.end());
  EXPECT_TRUE(subjects->FinishSubjectList.empty());  // nothing examined before the choice
}

TEST_F(ExamDayTest, TheChoiceChangesNoScoreAndTheGridAndSummaryFollow) {
  for (int option = 0; option < 3; ++option) {
    SCOPED_TRACE(option);
    exam->setActive(false);
    rt.step();
    year({95.5f, 80, 59.5f}, {70, 100, 10});
    throughTheNarration();
    takeTheExam(option);
    EXPECT_EQ(lines(), (std::vector<std::string>{"考试结束了，下面是你的成绩。"}));
    std::vector<int> scores;
    for (const auto& s : subjects->FinishSubjectList) scores.push_back(s->Score);
    EXPECT_EQ(std::vector<int>(scores.end() - 6, scores.end()),
              (std::vector<int>{96, 80, 60, 70, 100, 10}));
    click();
    stepSeconds(1.2f);  // the grid fades in, then the summary
    // Six cells in two rows of three, each with its name, kind, score and grade.
    engine::GameObject* grid = boxChild("ExamResultPanel");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->childCount(), 6u);
    auto* layout = grid->getComponent<engine::ui::GridLayoutGroup>();
    EXPECT_FLOAT_EQ(grid->transform().sizeDelta.y,
                    layout->cellSize.y * 2 + 2 * layout->padding.top + layout->spacing.y);
    auto* last = grid->child(5)->getComponent<ExamResultDisplay>();
    EXPECT_EQ(last->SubjectType->text, "选");
    EXPECT_EQ(last->SubjectScore->text, "10");
    EXPECT_EQ(last->SubjecRank->text, "不及格");
    EXPECT_EQ(grid->child(0)->getComponent<ExamResultDisplay>()->SubjecRank->text, "优");
    // Average ⌊416 / 6⌋ = 69: no scholarship, mood + 15, the summary's first gain.
    ASSERT_EQ(lines().size(), 2u);
    EXPECT_EQ(lines()[1],
              "你这次考试的成绩一般，没有获得奖学金。假期到了，是时候回家好好休息了。\n心情 +15");
    EXPECT_FALSE(panel->NextYearButton->gameObject().activeSelf());
    click();
    stepSeconds(0.6f);
    EXPECT_TRUE(panel->NextYearButton->gameObject().activeSelf());
  }
  // The next-year button runs the year change once.
  panel->NextYearButton->gameObject().getComponent<engine::ui::Button>()->click();
  panel->NextYearButton->gameObject().getComponent<engine::ui::Button>()->click();
  EXPECT_EQ(gm->CurrentSchoolYear, SchoolYear::第二学年);
}

TEST_F(ExamDayTest, TheFourthFailureShowsTheGameOverPanelInsteadOfTheHoliday) {
  year({10, 20, 30}, {40, 100});
  subjects->SubjectThatNoPass.push_back(subject("去年挂的", 100));
  throughTheNarration();
  takeTheExam(0);
  click();
  stepSeconds(0.6f);
  EXPECT_TRUE(subjects->CheckGameIsOver());
  EXPECT_TRUE(panel->GameOverPanel->gameObject().activeSelf());
  click();
  stepSeconds(1);
  EXPECT_EQ(lines().size(), 1u);  // no summary
  EXPECT_FALSE(panel->NextYearButton->gameObject().activeSelf());
  panel->GameOverPanel->gameObject()
      .findDeep("GameLose")
      ->getComponent<engine::ui::Button>()
      ->click();
  stepSeconds(1.5f);
  EXPECT_TRUE(menuLoaded);
  EXPECT_EQ(engine::Settings::GetInt(GameManager::kHasSaveKey, -1), 0);
}

}  // namespace
}  // namespace game::testing
