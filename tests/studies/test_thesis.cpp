// The thesis of the last year: the steps with their worked numbers, the day's announcement, the
// plan on the thesis panel with its refusals, and the day shared with the study plan.
#include <gtest/gtest.h>

#include "characters/people_world.h"
#include "core/calendar/GlobalMemery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/MyComputerPanel.h"
#include "studies/CurrentArrangeSubjects.h"
#include "studies/SubjectManager.h"
#include "studies/ThesisPanel.h"
#include "studies/XuanLunWenPanel.h"

namespace game::testing {
namespace {

// Drives the thesis from its choice to its scores, both directly through the subject manager and
// through the panel where a day's actions are planned. A planned day pays its action points and
// sets the day's marker at once, while the scores, the burden's losses and the closing of the
// panel are checked after some seconds have run. Scores build on one another: collected material
// feeds analysis, and analysis feeds induction. The last test covers the choice itself, made from
// lists opened on the desk computer, and the static flag that keeps the choice on offer.
class ThesisTest : public PeopleWorld {
 protected:
  // A new game of the last year, the thesis chosen, memory, imagination and wisdom as given
  // (the mood is full, so they show as they are).
  void chooseWith(float memory, float imagination, float wisdom) {
    // An ASSERT that fails in this helper leaves the helper but not the calling test, which then
    // runs on with the wrong attributes.
    startWith({}, MainCharacterName::Pipi);
    PlayerPropertise& p = player->playerPropertise;
    // The Gain calls add to what is there, so each is given the difference to the wanted value,
    // which may be negative.
    p.GainMenmery(memory - p.GetMenmery());
    p.GainImaginary(imagination - p.GetImaginary());
    p.GainWisdom(wisdom - p.GetWisdom());
    // The shown value can differ from the stored one when the mood is low; a mismatch here would
    // spoil the worked numbers of the tests.
    ASSERT_EQ(p.GetDisplayMenmery(), memory);
    ASSERT_EQ(p.GetDisplayImaginary(), imagination);
    subjects->DetermineThesis(Thesis{"题目", "摘要", "关键词"});
    openCourseSelection();  // the thesis list was opened
    // Starting the game and choosing may have pushed messages; the tests compare the whole stack,
    // so it starts empty.
    messages->MessageStack.clear();
  }
  // Dereferences the choice, so it may be called only once a thesis has been chosen.
  const SelectedThesis& thesis() const { return *subjects->selectedThesis; }
};

TEST_F(ThesisTest, EachStepGrowsFromItsAttributeAndTheScoreBefore) {
  using A = ThesisAction;
  struct Case {
    const char* what;
    float memory, imagination;
    std::vector<ThesisAction> plan;
    int collect, analysis, induction;
    std::vector<std::string> lines;  // pushed in this order
  };
  // A collection gives 150 plus a tenth of the memory in percent, rounded down: memory 50 gives
  // 150 × 1.05 = 157.5, so 157. An analysis starts from 7% of the collected score: 150 gives 10.5,
  // so 10. The expected lines hold one total per kind of action, and none for a kind that gained
  // nothing.
  const Case cases[] = {
      {"six collections at memory 0",
       0,
       0,
       std::vector<A>(6, A::收集资料),
       900,
       0,
       0,
       {"增加了900Pt的资料分"}},
      {"collect then analyse",
       200,
       0,
       {A::收集资料, A::整理分析},
       180,
       12,
       0,
       {"增加了180Pt的资料分", "增加了12Pt的分析分"}},
      {"memory 50", 50, 0, {A::收集资料}, 157, 0, 0, {"增加了157Pt的资料分"}},
      // Analysis before any collection, and induction from an analysis below 15, gain nothing.
      {"nothing to build on",
       0,
       0,
       {A::整理分析, A::归纳总结, A::收集资料, A::整理分析, A::归纳总结},
       150,
       10,
       0,
       {"增加了150Pt的资料分", "增加了10Pt的分析分"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Scores add up over actions, so every case begins in a freshly loaded scene.
    rt.scenes().loadNow("world");
    chooseWith(c.memory, c.imagination, 0);
    // The plan runs in list order: in the last case the analysis before the collection gains 0 and
    // the one after it 10.
    subjects->DoThesisAction(c.plan);
    EXPECT_EQ(thesis().GetCollectInfo(), c.collect);
    EXPECT_EQ(thesis().GetAnalysis(), c.analysis);
    EXPECT_EQ(thesis().GetInduction(), c.induction);
    EXPECT_EQ(thesis().GetThesisPoint(), c.collect + c.analysis + c.induction);
    EXPECT_EQ(messages->MessageStack, c.lines);
  }
}

TEST_F(ThesisTest, WithoutAChosenThesisTheDaysWorkIsRefusedAndLogged) {
  startWith({});
  subjects->selectedThesis.reset();
  subjects->DoThesisAction({ThesisAction::收集资料});
  // The refusal must not create a thesis on the way.
  EXPECT_FALSE(subjects->selectedThesis);
  EXPECT_TRUE(engine::Log::contains("without a chosen thesis"));
  EXPECT_TRUE(messages->MessageStack.empty());
}

TEST_F(ThesisTest, ThePlanHoldsSixActionsAndShowsItsCostAndBurden) {
  chooseWith(0, 0, 0);
  engine::GameObject* panel = buildThesisPanel(canvas);
  panel->setActive(true);
  rt.step();
  auto* plan = panel->getComponentInChildren<CurrentArrangeThesisAction>();
  ASSERT_NE(plan, nullptr);
  plan->AddArrangeThesisAction(ThesisAction::收集资料);
  EXPECT_EQ(plan->ActionPointConsum->text, "行动力消耗：20");
  EXPECT_EQ(plan->DebuffText->text, "心情-0健康-0");
  plan->AddArrangeThesisAction(ThesisAction::整理分析);
  plan->AddArrangeThesisAction(ThesisAction::收集资料);
  // Removing an action planned twice takes only the first.
  plan->RemoveThesis(ThesisAction::收集资料);
  EXPECT_EQ(plan->ThesisActionList,
            (std::vector<ThesisAction>{ThesisAction::整理分析, ThesisAction::收集资料}));
  // Two actions are left in the plan, so four of these five fit and the fifth is refused.
  for (int i = 0; i < 5; ++i) plan->AddArrangeThesisAction(ThesisAction::归纳总结);
  EXPECT_EQ(plan->ThesisActionList.size(), 6u);
  EXPECT_EQ(plan->DisplayText->text, "今日已安排：6/6");
  EXPECT_EQ(plan->ActionPointConsum->text, "行动力消耗：120");
  // The health loss is half the mood loss, rounded down: 15 gives 7.
  EXPECT_EQ(plan->DebuffText->text, "心情-15健康-7");
  EXPECT_EQ(plan->ArrangeThesisActionList[5]->ThesisActionName->text, "归纳总结");
  EXPECT_EQ(messages->gameObject().childCount(), 1u);  // the red notice of a full plan
}

TEST_F(ThesisTest, ThePlannedDayIsSpentAnnouncedAndSharesItsMarkerWithTheStudyPlan) {
  chooseWith(0, 0, 0);
  hub->ThesisPanel = buildThesisPanel(canvas);
  hub->OpenThesisPanel();
  stepSeconds(0.5f);
  ASSERT_TRUE(hub->ThesisPanel->activeSelf());
  auto* plan = hub->ThesisPanel->getComponentInChildren<CurrentArrangeThesisAction>(true);
  // Six collections at memory 0 give 6 × 150 = 900, at a cost of 6 × 20 = 120 points.
  for (int i = 0; i < 6; ++i) plan->AddArrangeThesisAction(ThesisAction::收集资料);
  // Read before the start, because the points are taken within StudyBeggin itself.
  const int points = timer->GetActionPoint();
  const float mood = player->playerPropertise.GetHappiness();
  const float health = player->playerPropertise.GetHealth();
  plan->StudyBeggin();
  EXPECT_EQ(timer->GetActionPoint(), points - 120);
  EXPECT_TRUE(GlobalMemery::OneDayMemeryContains(CurrentArrangeSubjects::kStudiedToday));
  // The score and the losses arrive later than the points, so time has to pass before they are
  // checked.
  stepSeconds(2);
  EXPECT_EQ(thesis().GetCollectInfo(), 900);
  EXPECT_FALSE(hub->ThesisPanel->activeSelf());
  EXPECT_EQ(player->playerPropertise.GetHappiness(), mood - 15);
  EXPECT_EQ(player->playerPropertise.GetHealth(), health - 7);
  // A second plan the same day, of either kind, is refused with the red notice.
  clearMessageLayer();
  // The panel was hidden, not destroyed, so the plan pointer taken earlier still serves.
  hub->OpenThesisPanel();
  stepSeconds(0.5f);
  plan->AddArrangeThesisAction(ThesisAction::收集资料);
  plan->StudyBeggin();
  EXPECT_EQ(timer->GetActionPoint(), points - 120);
  EXPECT_EQ(thesis().GetCollectInfo(), 900);
  bool refused = false;
  // The layer was cleared before this attempt, so a notice found now belongs to the second plan.
  for (auto* t : messages->gameObject().getComponentsInChildren<engine::ui::Text>(true))
    refused = refused || t->text == "今天的安排已经完成了，先去做点其它的事情吧~";
  EXPECT_TRUE(refused);
}

TEST_F(ThesisTest, TheCardsShowTheScoreTheBaseTheBonusAndTheFinalGain) {
  chooseWith(200, 100, 0);
  // Done before the panel is built, so the cards have a score of 180 to show.
  subjects->DoThesisAction({ThesisAction::收集资料});  // 180
  engine::GameObject* panel = buildThesisPanel(canvas);
  panel->setActive(true);
  rt.step();
  std::vector<ThesisProcess*> cards = panel->getComponentsInChildren<ThesisProcess>();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0]->ProcessPoint->text, "180Pt");
  EXPECT_EQ(cards[0]->BaseEfficiency->text, "基础效率:150Pt");
  // The bonus is a tenth of the attribute in percent: memory 200 gives 20%, and 150 × 1.2 = 180.
  // The analysis card takes imagination instead, 100 giving 10%.
  EXPECT_EQ(cards[0]->PropertyAddition->text, "属性加成：20%");
  EXPECT_EQ(cards[0]->FinalEfficiency->text, "最终效率：180Pt");
  EXPECT_EQ(cards[1]->BaseEfficiency->text, "基础效率:12Pt");  // ⌊180 × 0.07⌋
  EXPECT_EQ(cards[1]->PropertyAddition->text, "属性加成：10%");
  EXPECT_EQ(cards[1]->FinalEfficiency->text, "最终效率：13Pt");  // ⌊12 × 1.1⌋
  auto* info = panel->getComponentInChildren<ThesisInfo>();
  EXPECT_EQ(info->ThesisAbstract->text, "摘要：摘要");
  EXPECT_EQ(info->ThesisPoint->text, "180Pt");
}

TEST_F(ThesisTest, AListPutAwayKeepsTheChoiceOnOfferAndAChoiceIsMadeOnce) {
  startWith({}, MainCharacterName::Pipi);
  gm->CurrentSchoolYear = GameManager::LastYear;
  subjects->selectedThesis.reset();
  MyComputerPanel* pc = deskPanel->gameObject().getComponentInChildren<MyComputerPanel>(true);
  registerThesisChoice(*pc);
  // Two lists with equally named buttons will lie under the same panel, so the search starts from
  // the list that is meant.
  const auto press = [&](engine::GameObject* list, const char* name) {
    list->findDeep(name, false)->getComponent<engine::ui::Button>()->click();
    rt.steps(20);
  };
  pc->OpenComputerPanel();
  MyComputerPanel::SelectCourseSystemSetActive();
  pc->OpenXuankeSystem();
  rt.steps(20);
  // Opening the list withdraws the offer; closing the computer without a choice brings it back.
  EXPECT_FALSE(MyComputerPanel::IsSelectCourSystemActive);
  engine::GameObject* first = pc->ExePanel->child(0);
  // The computer closed over the list: the desk keeps asking for the thesis.
  pc->CloseComputer();
  rt.steps(20);
  EXPECT_TRUE(MyComputerPanel::IsSelectCourSystemActive);
  // Opened again, a second list over the first; the second chooses.
  pc->OpenComputerPanel();
  rt.steps(20);
  pc->OpenXuankeSystem();
  rt.steps(20);
  ASSERT_EQ(pc->ExePanel->childCount(), 2u);
  engine::GameObject* second = pc->ExePanel->child(1);
  press(second, "ThesisButton2");
  press(second, "ComfirmButton");
  press(second, "ComfirmYes");
  ASSERT_TRUE(subjects->selectedThesis);
  // The buttons count from 1 and the list from 0, so ThesisButton2 picks ThesisList[1].
  EXPECT_EQ(subjects->selectedThesis->GetThesis(), subjects->ThesisList[1]);
  // Gives the chosen thesis a score, so that a second choice replacing it would show as lost
  // progress even with the same title.
  subjects->DoThesisAction({ThesisAction::收集资料});
  // The first list, still there, changes nothing and never offers the choice again.
  press(first, "ThesisButton1");
  press(first, "ComfirmButton");
  press(first, "ComfirmYes");
  EXPECT_EQ(subjects->selectedThesis->GetThesis(), subjects->ThesisList[1]);
  EXPECT_GT(subjects->selectedThesis->GetCollectInfo(), 0);
  // The same closing that renewed the offer earlier must leave it withdrawn now that a thesis is
  // chosen.
  pc->CloseComputer();
  rt.steps(20);
  EXPECT_FALSE(MyComputerPanel::IsSelectCourSystemActive);
}

}  // namespace
}  // namespace game::testing
