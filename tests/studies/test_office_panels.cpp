// The office's panels in a small world: the board's notes, the cost of a job and its refusal,
// a job done from the detail panel to the result panel's click, the promotion shown once, and
// the career card's and the reward rows' figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_world.h"
#include "core/interface/UIAnimation.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studies/OfficeManager.h"
#include "studies/OfficePanel.h"
#include "studies/OfficeTable.h"
#include "studies/StudentInfoPanel.h"
#include "studies/WorkPanel.h"
#include "studies/WorkPaper.h"
#include "studies/WorkResultPanel.h"
#include "studies/WorkReward.h"

namespace game::testing {
namespace {

// Fixture and tests that put jobs straight into the office manager's live record, open the panels
// over it, and read widgets, timer and player back. SetUp gives the second school year, day 4 and
// a freshly built office panel with its work panel inside. Most of the flow runs from the record
// to the board's notes, from a note to the detail panel, from there to the job and its result.
// Because the record is shared, jobs must be in it before the board is opened. The last test needs
// no world, as it calls static functions that turn figures into cells and lines.
class OfficePanels : public CoreWorld {
 protected:
  OfficeManager* office = nullptr;
  engine::GameObject* panel = nullptr;
  WorkPanel* work = nullptr;

  void SetUp() override {
    // The base set-up comes first: the game manager, timer, player and canvas used below are its
    // work.
    CoreWorld::SetUp();
    // The game manager owns the office manager; the fixture's raw pointer is good only as long as
    // that unique_ptr keeps it.
    gameManager->officeManager = std::make_unique<OfficeManager>();
    office = gameManager->officeManager.get();
    gameManager->CurrentSchoolYear = SchoolYear::第二学年;
    timer->SetDay(4);
    player->playerPropertise.HappinessRecoverAndDontTalk(100);
    panel = buildOfficePanel(canvas);
    work = panel->getComponentInChildren<WorkPanel>(true);
  }
  // Returned by reference, so a test edits the same record the panels read and not a copy.
  StudentInformation& record() { return office->studentInformation; }

  // A job that differs by name and cost unless a test says more. Effects are written as
  // "name：value", and the influencing attributes are derived from the department.
  static OfficeTask Job(const std::string& name, int cost, std::vector<std::string> effects = {},
                        TaskType type = TaskType::Random,
                        StudentUnionDepartment d = StudentUnionDepartment::后勤部) {
    return OfficeTask(name, "内容", d, std::move(effects), cost, 1, type, 0, false, "做完啦。",
                      OfficeTask::InfluenceOf(d));
  }
  void Open() {
    panel->setActive(true);
    rt.step();
  }
  // The search returns hidden notes as well, so the activeSelf filter is what leaves those on
  // show. Their order matters: tests match notes[i] with the i-th job of the record.
  std::vector<WorkPaper*> ShownNotes() const {
    std::vector<WorkPaper*> out;
    for (WorkPaper* p : work->gameObject().getComponentsInChildren<WorkPaper>(true))
      if (p->gameObject().activeSelf()) out.push_back(p);
    return out;
  }
  WorkResultPanel* result() const {
    return work->gameObject().getComponentInChildren<WorkResultPanel>(true);
  }
};

TEST_F(OfficePanels, TheBoardShowsANotePerJobOrItsEmptySign) {
  Open();
  work->OpenWorkPanel();
  EXPECT_TRUE(ShownNotes().empty());
  EXPECT_TRUE(work->NoWorks->activeSelf());

  // More jobs than the authored notes: the board makes the notes it needs.
  for (int i = 0; i < 8; ++i)
    record().AddTodayTask(DisplayTask(Job("工作" + std::to_string(i), 20)));
  // The second job is replaced in place by one whose urgent flag is true, which Job never sets, so
  // notes 0 and 1 must differ in their urgent marks.
  record().TodayTaskList[1] =
      DisplayTask(OfficeTask("急事", "", StudentUnionDepartment::学术部, {}, 20, 1,
                             TaskType::Random, 0, true, "", 角色属性名::智商));
  // The board is opened again after the record has changed, and the notes are collected only after
  // that call.
  work->OpenWorkPanel();
  std::vector<WorkPaper*> notes = ShownNotes();
  ASSERT_EQ(notes.size(), 8u);
  EXPECT_FALSE(work->NoWorks->activeSelf());
  EXPECT_EQ(notes[0]->TaskName->text, "工作0");
  EXPECT_FALSE(notes[0]->IsUrgent->activeSelf());
  EXPECT_TRUE(notes[1]->IsUrgent->activeSelf());

  // A note opens its job's detail.
  notes[7]->Btn->onClick.invoke();
  rt.step();
  EXPECT_EQ(work->DetailPanel->Title->text, "工作7");
  EXPECT_EQ(work->DetailPanel->ActionConsum->text, "行动力：20");
  // rfind from position 0 can match only at the very start, so this is a prefix test; the figures
  // after the prefix are left open.
  EXPECT_EQ(work->DetailPanel->InfluencePropertise->text.rfind("（奉献度、人脉受魅力值加成：", 0),
            0u);
}

TEST_F(OfficePanels, AJobCostsItsPointsAndAHealthPointPerTwentyFive) {
  struct Case {
    int cost, health, mood;
  };
  // Health lost is the cost divided by 25 and cut to a whole number, and mood lost is twice that:
  // 24 costs nothing, 25 costs 1 and 2, 60 costs 2 and 4.
  for (const Case& c : {Case{24, 0, 0}, Case{25, 1, 2}, Case{60, 2, 4}}) {
    SCOPED_TRACE(c.cost);
    PlayerPropertise& p = player->playerPropertise;
    // Player, timer and record carry over from one case to the next, so each case refills them
    // before measuring.
    p.HealthRecoverAndNoTalk(100);
    p.HappinessRecoverAndDontTalk(100);
    timer->SetActionPoint(100);
    record().TodayTaskList.clear();
    record().AddTodayTask(DisplayTask(Job("工作", c.cost)));
    work->gameObject().setActive(true);
    work->DoTask(record().TodayTaskList[0]);
    // No frame is stepped between DoTask and these checks: the job is removed and charged within
    // the call itself.
    EXPECT_TRUE(record().TodayTaskList.empty()) << "the job leaves the board at once";
    EXPECT_EQ(timer->GetActionPoint(), 100 - c.cost);
    EXPECT_FLOAT_EQ(p.GetHealth(), 100.0f - static_cast<float>(c.health));
    EXPECT_FLOAT_EQ(p.GetHappiness(), 100.0f - static_cast<float>(c.mood));
    // The job has to run out before the next case, because a press made while one is under way
    // costs nothing, as the next test shows.
    stepSeconds(2);
    clickThroughSpeech();
  }
}

TEST_F(OfficePanels, TooFewPointsOrASecondPressLeaveTheBoardAsItIs) {
  record().AddTodayTask(DisplayTask(Job("搬桌子", 40)));
  // One point short of the cost of 40, the nearest value that must be refused.
  timer->SetActionPoint(39);
  work->gameObject().setActive(true);
  // A copy, since an accepted job is taken off the list and a reference into it would no longer be
  // valid for the second press.
  const DisplayTask job = record().TodayTaskList[0];
  work->DoTask(job);
  ASSERT_EQ(record().TodayTaskList.size(), 1u);
  EXPECT_EQ(timer->GetActionPoint(), 39);
  ASSERT_FALSE(notices().empty());
  EXPECT_EQ(notices().back().text, "行动力不足啦。");

  timer->SetActionPoint(100);
  work->DoTask(job);
  work->DoTask(job);  // pressed again while the first is under way
  // 100 - 40 is 60; a second charge would have left 20.
  EXPECT_EQ(timer->GetActionPoint(), 60);
}

TEST_F(OfficePanels, AColleaguesJobPaysItsEffectsAndTheColleaguesThanksUntilAClick) {
  timer->SetActionPoint(100);
  // The imagination effect is paid as written, 3, while the contribution of 2 reaches both the
  // record and the result line as 10.
  record().AddTodayTask(DisplayTask(Job("帮小伟写推送", 20, {"想象力：3", "贡献值：2"},
                                        TaskType::Character, StudentUnionDepartment::宣传部)));
  const float imagination = player->playerPropertise.GetImaginary();
  const float memory = player->playerPropertise.GetMenmery();
  Open();
  // Opening the office can bring up the protagonist's line, which is clicked away before the board
  // is used.
  clickThroughSpeech();
  work->OpenWorkPanel();
  ShownNotes()[0]->Btn->onClick.invoke();
  rt.step();
  work->DetailPanel->Btn->onClick.invoke();
  stepSeconds(2);  // the covered wait
  // The effects are already paid here, before the result panel is checked or clicked.
  EXPECT_FLOAT_EQ(player->playerPropertise.GetImaginary(), imagination + 3);
  EXPECT_FLOAT_EQ(record().Contribution, 10);
  clickThroughSpeech();
  stepSeconds(1);

  WorkResultPanel* r = result();
  ASSERT_TRUE(r->gameObject().activeInHierarchy());
  EXPECT_EQ(r->NormalResultTextList[0]->text, "想象力+3");
  EXPECT_EQ(r->NormalResultTextList[1]->text, "贡献值+10(加成1倍)");
  // A result line with no effect to show is blanked.
  EXPECT_EQ(r->NormalResultTextList[2]->text, "");
  EXPECT_TRUE(r->ExReward->activeSelf());
  EXPECT_FALSE(r->NomalText->activeSelf());
  EXPECT_EQ(r->CharacterWord->text, WorkResultPanel::kXiaoweiWord);
  EXPECT_EQ(r->Portrait->sprite, WorkResultPanel::kXiaoweiPortrait);
  EXPECT_EQ(r->ExResultTextList[1]->text, "记忆力+100");
  EXPECT_FLOAT_EQ(player->playerPropertise.GetMenmery(), memory + 100);
  EXPECT_TRUE(r->ClickerContinueIsReady);

  click();
  stepSeconds(0.5f);
  EXPECT_FALSE(work->gameObject().activeSelf()) << "the click closes the work panel";
}

TEST_F(OfficePanels, APromotionIsShownOnceWithItsCharmBonus) {
  record().UnionClass = StudentUnionClass::副部长;
  // The record already holds the new rank; this flag marks the promotion as not yet shown. Opening
  // the panel pays the charm and clears the flag, which is why the second opening adds nothing.
  record().AfterPromoted = true;
  const float charm = player->playerPropertise.GetCharm();
  Open();
  WorkResultPanel* r = result();
  EXPECT_TRUE(work->gameObject().activeSelf());
  EXPECT_TRUE(r->Promote->activeSelf());
  EXPECT_FALSE(r->FinishWork->activeSelf());
  EXPECT_EQ(r->PromoteText->text, "恭喜你晋升了，你从“干部”晋升成为了“副部长”");
  EXPECT_FLOAT_EQ(player->playerPropertise.GetCharm(), charm + 25);
  EXPECT_FALSE(record().AfterPromoted);

  // Shown again the same day: the protagonist's line, no result.
  panel->setActive(false);
  rt.step();
  Open();
  EXPECT_FALSE(work->gameObject().activeSelf());
  EXPECT_GT(speechBoxes(), 0);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetCharm(), charm + 25);
}

TEST(OfficeFigures, RewardCellsAndCareerLines) {
  struct Cells {
    const char* name;
    int value, cells;
  };
  // The figures fit one cell per 50 of cash, one per 20 of an attribute such as 智商, and one per
  // point of health or contribution. Fractions are dropped, a huge value stops at kMaxCells and a
  // negative one gives no cells.
  for (const Cells& c : {Cells{"现金", 49, 0}, Cells{"现金", 100, 2}, Cells{"智商", 19, 0},
                         Cells{"智商", 40, 2}, Cells{"健康", 3, 3}, Cells{"贡献值", 5, 5},
                         Cells{"人脉", 100000, SingleReward::kMaxCells}, Cells{"心情", -3, 0}})
    EXPECT_EQ(SingleReward::CellCount(c.name, c.value), c.cells) << c.name << " " << c.value;

  StudentInformation r;
  r.Contribution = 127.5f;
  r.PeopleRelationship = 2.5f;
  EXPECT_EQ(StudentInfoPanel::ContributionLine(r), "贡献值：127.5(每日+2.5)");
  EXPECT_EQ(StudentInfoPanel::PeopleshipLine(r), "人脉：2.5(每日增加贡献值)");
  // The line goes by rank and not by points: 127.5 is already past 100, yet the next rank is still
  // named with its threshold.
  EXPECT_EQ(StudentInfoPanel::NextClassLine(r), "2、下一级别:干部，需要贡献值100");
  r.UnionClass = StudentUnionClass::副会长;
  EXPECT_EQ(StudentInfoPanel::NextClassLine(r), "2、下一级别:会长，需要贡献值2500");
  r.UnionClass = StudentUnionClass::会长;
  EXPECT_EQ(StudentInfoPanel::NextClassLine(r), "2、你已经是学生会里最高级别。");
  EXPECT_EQ(StudentInfoPanel::AttributeLine("智商：", 12.5f, 12.5f), "智商：12.5");
  // A value below the one it is compared with turns red and loses its fraction, so 9.9 against 12
  // reads 9; the equal pair above keeps its fraction and has no colour.
  EXPECT_EQ(StudentInfoPanel::AttributeLine("智商：", 9.9f, 12), "智商：<color=#FF0000>9</color>");
}

}  // namespace
}  // namespace game::testing
