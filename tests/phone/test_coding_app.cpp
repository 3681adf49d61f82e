// The coding app's window in a world under way: the list of projects and the two screens it
// chooses between, planning and carrying a plan out, publishing behind its confirmation,
// maintenance, and the new-work panel with its locks, its refusal and its practice.
#include <gtest/gtest.h>

#include <string>

#include "core/interface/MyCourseTaskBar.h"
#include "core/interface/UIAnimation.h"
#include "core/run_world.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "phone/Afterpubnishment.h"
#include "phone/NewProjectPanel.h"
#include "phone/SingleProject.h"
#include "phone/Unpubnishment.h"
#include "phone/Veriv.h"

namespace game::testing {
namespace {

// Drives the coding app's window through its real buttons and handlers in a running game, then
// checks labels, active objects and the project data behind them. Each test adds its projects to
// the hub, opens a fresh window and picks a project by row or index. Actions charge points at once
// but land their effects when a timed cover ends, so a test checks the state before and after
// stepping past it. The fixture pins mood, health and action points, because expected scores and
// costs are worked out from them.
class CodingAppTest : public RunWorld {
 protected:
  void SetUp() override {
    RunWorld::SetUp();
    startNewGame(MainCharacterName::Xiaohu);
    openCourseSelection();
    // The desk is hidden while the window is built straight on the canvas; the last test, which
    // goes through the computer, has to switch it on again.
    deskPanel->gameObject().setActive(false);
    hub->IsUIOperating = true;
    // Mood and health at 50 (attributes count at 0.8), the day's full points, nothing pending.
    player->playerPropertise = PlayerPropertise(1);
    player->playerPropertise.HappinessLoseInfixAndNoDisplay(50);
    player->playerPropertise.HealthLoseAndNoDisplay(50);
    timer->SetActionPoint(150);
    messages->MessageStack.clear();
  }

  // Replaces the window of an earlier call, so pointers taken from that one must not be used
  // afterwards. Projects meant to be listed are added before this call. The 15 frames let the
  // opening animation finish.
  Veriv* open() {
    if (window_) window_->destroy();
    window_ = buildVeriv(canvas);
    rt.steps(15);
    return window_->getComponent<Veriv>();
  }
  // Collects the live rows from top to bottom, skipping empty entries. Rows run newest first, so
  // with two projects rows(app)[0] is project(1).
  std::vector<SingleProject*> rows(Veriv* app) {
    std::vector<SingleProject*> out;
    for (const auto& item : app->ProjectlistContent->items)
      if (item) out.push_back(item->getComponent<SingleProject>());
    return out;
  }
  // Counts in order of creation, the reverse of the rows. The reference points into a vector, so
  // adding another project can invalidate it.
  VErivProject& project(size_t i) { return hub->codingProjects.ProjectList[i]; }
  // Past the long-action cover and whatever speech follows it.
  void afterTheCover() {
    // The extra tenth of a second carries the clock past the end of the cover, so its effects have
    // landed before the speech is cleared away.
    stepSeconds(Timer::LongActionSeconds + 0.1f);
    clearMessageLayer();
  }

  // Null until the first open(), which is why open() tests it before destroying.
  engine::GameObject* window_ = nullptr;
};

TEST_F(CodingAppTest, TheListIsNewestFirstAndARowShowsItsProjectOnTheRightScreen) {
  // Published first, so it is the older project and lands in the second row; the game made next is
  // number 1 and takes the top row.
  hub->NewProject(VErivProjectType::脚本).Publish();
  hub->NewProject(VErivProjectType::游戏);
  Veriv* app = open();
  std::vector<SingleProject*> list = rows(app);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->ProjectName->text, "项目1:游戏");
  EXPECT_EQ(list[0]->ProjectStat->text, "状态：未发布");
  EXPECT_EQ(list[1]->ProjectStat->text, "状态：已发布");
  EXPECT_NE(list[0]->ProjectStat->color, list[1]->ProjectStat->color);
  EXPECT_FALSE(app->unpubnishment->gameObject().activeSelf());
  EXPECT_FALSE(app->afterpubnishment->gameObject().activeSelf());

  ASSERT_TRUE(list[0]->btn->click());
  // The chosen row is marked by its button being disabled, so choosing another row has to enable
  // it again.
  EXPECT_FALSE(list[0]->btn->interactable);
  EXPECT_TRUE(app->unpubnishment->gameObject().activeSelf());
  EXPECT_FALSE(app->afterpubnishment->gameObject().activeSelf());
  ASSERT_TRUE(list[1]->btn->click());
  EXPECT_TRUE(list[0]->btn->interactable) << "the row before is clickable again";
  EXPECT_FALSE(list[1]->btn->interactable);
  EXPECT_FALSE(app->unpubnishment->gameObject().activeSelf());
  EXPECT_TRUE(app->afterpubnishment->gameObject().activeSelf());
}

TEST_F(CodingAppTest, APlanHoldsFourStepsAndCodeWaitsForMoreThanAThousandDesignPoints) {
  hub->NewProject(VErivProjectType::脚本).designPoint = 1000;
  Veriv* app = open();
  Unpubnishment* plan = app->unpubnishment.get();
  app->ShowProject(0);
  plan->CodeBtnClick();
  EXPECT_TRUE(plan->ActionList.empty()) << "exactly 1000 is still too little";

  // Half a point over the limit is enough, which shows that the comparison is strict and made on
  // the unrounded value.
  project(0).designPoint = 1000.5f;
  // Even turns add design and odd turns code. The fifth click, a design at i = 4, finds the plan
  // full and is dropped.
  for (int i = 0; i < 5; ++i) (i % 2 ? plan->CodeBtnClick() : plan->DesignBtnClick());
  EXPECT_EQ(plan->ActionList,
            (std::vector<ProgramAction>{ProgramAction::设计, ProgramAction::编程,
                                        ProgramAction::设计, ProgramAction::编程}));
  EXPECT_EQ(plan->ActionConsum->text,
            "行动力消耗：" + std::to_string(4 * plan->EachProgramActionConsum));
  for (const auto& image : plan->ProcessImageList) EXPECT_TRUE(image->gameObject().activeSelf());
  // Index 1 holds the first code step, so its image must carry the code colour.
  EXPECT_EQ(plan->ProcessImageList[1]->color, plan->CodePic);

  // Filling the screen again empties the plan.
  app->ShowProject(0);
  EXPECT_TRUE(plan->ActionList.empty());
  EXPECT_FALSE(plan->ProcessImageList[0]->gameObject().activeSelf());
}

TEST_F(CodingAppTest, PublishingTakesMoreThanFiveThousandPoints) {
  VErivProject& p = hub->NewProject(VErivProjectType::脚本);
  Veriv* app = open();
  Unpubnishment* plan = app->unpubnishment.get();
  const struct {
    float design, code;
    bool publishable;
  } cases[] = {{4000, 1000, false}, {4000, 1000.5f, true}, {0, 0, false}};
  // The sum of both scores decides: 4000 + 1000 is exactly 5000 and fails, 4000 + 1000.5 passes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.design + c.code);
    p.designPoint = c.design;
    p.codePoint = c.code;
    app->ShowProject(0);
    EXPECT_EQ(plan->PublishBtn->gameObject().activeSelf(), c.publishable);
    EXPECT_EQ(plan->ProgramStat->text, c.publishable ? "可发布" : "完成度低，不可发布");
  }
  // These labels show the last case, so the zero case has to stay at the end of the table. The
  // first label has a half-width colon and the second a full-width one.
  EXPECT_EQ(plan->DesignPoint->text, "设计总分:0Pt");
  EXPECT_EQ(plan->CodePoint->text, "代码总分：0Pt");
  // Imagination 50 at mood 50 counts as 40: (40 × 0.01 + 1) × 50.
  EXPECT_EQ(plan->EachTimeDesignPoint->text, "单次安排得分：70Pt");
}

TEST_F(CodingAppTest, CarryingOutAPlanChargesItTiresAndRaisesThePointsAfterTheCover) {
  VErivProject& p = hub->NewProject(VErivProjectType::脚本);
  // More than 1000 design points, or the code step below would not enter the plan.
  p.designPoint = 2000;
  Veriv* app = open();
  Unpubnishment* plan = app->unpubnishment.get();
  app->ShowProject(0);
  plan->DesignBtnClick();
  plan->CodeBtnClick();
  // The reference follows later changes, while the figures on the next line are copies from before
  // the plan.
  const PlayerPropertise& me = player->playerPropertise;
  const float mood = me.GetHappiness(), health = me.GetHealth(), skill = me.GetCodeSkill();
  plan->DoProcess();
  // Both steps are paid for when the plan starts, not when the cover ends.
  EXPECT_EQ(timer->GetActionPoint(), 150 - 2 * plan->EachProgramActionConsum);
  EXPECT_TRUE(plan->Cover->activeSelf());
  EXPECT_FLOAT_EQ(p.designPoint, 2000) << "nothing lands before the cover is over";

  afterTheCover();
  EXPECT_FALSE(plan->Cover->activeSelf());
  // Only the direction is checked here, as the size of a step depends on the player's attributes.
  EXPECT_GT(p.designPoint, 2000);
  EXPECT_GT(p.codePoint, 0);
  EXPECT_FLOAT_EQ(me.GetHappiness(),
                  mood - plan->EachDesignHappinessLose - plan->EachCodeHappinessLose);
  EXPECT_FLOAT_EQ(me.GetHealth(), health - plan->EachDesignHealthLose - plan->EachCodeHealthLose);
  EXPECT_FLOAT_EQ(me.GetCodeSkill(), skill + 5);
  EXPECT_TRUE(plan->ActionList.empty());

  // An empty plan costs nothing and changes no points, but still takes the cover.
  const float design = p.designPoint, code = p.codePoint;
  const int points = timer->GetActionPoint();
  plan->DoProcess();
  EXPECT_TRUE(plan->Cover->activeSelf());
  afterTheCover();
  EXPECT_EQ(timer->GetActionPoint(), points);
  EXPECT_FLOAT_EQ(p.designPoint, design);
  EXPECT_FLOAT_EQ(p.codePoint, code);

  // Short of points: nothing at all.
  plan->DesignBtnClick();
  // One point less than a single step costs. The refused plan keeps its step, so the list still
  // has one entry.
  timer->SetActionPoint(plan->EachProgramActionConsum - 1);
  plan->DoProcess();
  EXPECT_FALSE(plan->Cover->activeSelf());
  EXPECT_EQ(plan->ActionList.size(), 1u);
}

TEST_F(CodingAppTest, TheConfirmationPublishesTheProjectItWasLastOpenedFor) {
  hub->NewProject(VErivProjectType::脚本).designPoint = 6000;
  Veriv* app = open();
  app->ShowProject(0);
  // If confirmation handlers piled up instead of being replaced, the click below would also act on
  // index 7.
  app->ProjectPublish(7);  // an earlier opening for a project that is not there
  app->ProjectPublish(0);
  rt.steps(15);
  EXPECT_TRUE(app->ConfirmPanel->gameObject().activeSelf());
  ASSERT_TRUE(app->ConfirmBtn->click());
  EXPECT_TRUE(project(0).IsPublished());
  EXPECT_TRUE(app->afterpubnishment->gameObject().activeSelf());
  EXPECT_FALSE(app->unpubnishment->gameObject().activeSelf());
  // Publishing switches the screen on the right but leaves the existing row's label as it was.
  EXPECT_EQ(rows(app)[0]->ProjectStat->text, "状态：未发布") << "until the list is made anew";
  rt.steps(15);
  EXPECT_FALSE(app->ConfirmPanel->gameObject().activeSelf());
}

TEST_F(CodingAppTest, MaintenanceSucceedsAboveTheRateAndRaisesThePointsByATenth) {
  VErivProject& p = hub->NewProject(VErivProjectType::应用);
  p.designPoint = 4000;
  p.codePoint = 2000;
  p.Publish();
  Veriv* app = open();
  Afterpubnishment* figures = app->afterpubnishment.get();
  app->ShowProject(0);
  EXPECT_EQ(figures->TotalPoint->text, "6000Pt");

  // Success needs a draw above the rate. The failed attempt still costs its action points, but
  // leaves the design score at 4000.
  figures->DebugSuccessRate = 1;  // no draw is above it
  figures->MaintainProject();
  EXPECT_EQ(timer->GetActionPoint(), 150 - figures->DebugActionPoint);
  afterTheCover();
  EXPECT_FLOAT_EQ(p.designPoint, 4000);

  figures->DebugSuccessRate = -1;  // every draw is
  // Read after the failed attempt, so that only the second one counts in the mood difference.
  const float mood = player->playerPropertise.GetHappiness();
  figures->MaintainProject();
  afterTheCover();
  EXPECT_FLOAT_EQ(p.designPoint, 4400);
  EXPECT_FLOAT_EQ(p.codePoint, 2200);
  // 4400 + 2200; the label is refreshed by the maintenance itself, without showing the project
  // again.
  EXPECT_EQ(figures->TotalPoint->text, "6600Pt");
  EXPECT_FLOAT_EQ(player->playerPropertise.GetHappiness(), mood - figures->DebugHapinessLose);
  EXPECT_FALSE(figures->Cover->activeSelf());
}

TEST_F(CodingAppTest, TheNewWorkPanelUnlocksAtTheMinimumAndRefusesASecondUnpublishedProject) {
  Veriv* app = open();
  app->NewProject();
  rt.steps(15);
  NewProjectPanel* panel = app->newProjectPanel->gameObject().getComponent<NewProjectPanel>();
  ASSERT_TRUE(panel->gameObject().activeSelf());
  panel->插件最低编程需求 = 40;
  // Coding skill 50 at mood 50 is displayed as 40.
  player->playerPropertise.GainCodeSkill(50 - player->playerPropertise.GetCodeSkill());
  // One above the displayed skill of 40, while the plug-in's minimum equals it, so the two clicks
  // below fall on either side of the limit.
  panel->游戏最低编程需求 = 41;

  ASSERT_TRUE(panel->GameBtn->click());
  EXPECT_FALSE(panel->NewProjectBtn->interactable);
  EXPECT_EQ(panel->EffectionText->text, "编程>41时解锁");
  EXPECT_EQ(panel->shouyi->text, "中下载量，高收入。属性要求很高");

  ASSERT_TRUE(panel->PliBtn->click());
  EXPECT_TRUE(panel->NewProjectBtn->interactable) << "the minimum itself unlocks";
  EXPECT_EQ(panel->EffectionText->text, "");
  EXPECT_EQ(panel->NewProjectBtnText->text, "新建项目");
  ASSERT_TRUE(panel->NewProjectBtn->click());
  ASSERT_EQ(hub->codingProjects.ProjectList.size(), 1u);
  EXPECT_EQ(project(0).type, VErivProjectType::插件);
  // Creating a project remakes the list at once, so the row is there without reopening the window.
  EXPECT_EQ(rows(app).size(), 1u);
  rt.steps(15);
  EXPECT_FALSE(panel->gameObject().activeSelf());

  // Open again: the unpublished plug-in keeps a second project away.
  app->NewProject();
  rt.steps(15);
  ASSERT_TRUE(panel->JBBtn->click());
  // The button accepts the click, but the project is refused: the list stays at one and the panel
  // stays open.
  ASSERT_TRUE(panel->NewProjectBtn->click());
  EXPECT_EQ(hub->codingProjects.ProjectList.size(), 1u);
  EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(CodingAppTest, PracticeCostsThirtyPointsAndTeachesFifteenAfterTheCover) {
  Veriv* app = open();
  app->NewProject();
  rt.steps(15);
  NewProjectPanel* panel = app->newProjectPanel->gameObject().getComponent<NewProjectPanel>();
  ASSERT_TRUE(panel->PracticeBtn->click());
  EXPECT_EQ(panel->NewProjectBtnText->text, "开始练习");
  EXPECT_EQ(panel->EffectionText->text, "需行动力30；提高编程");
  const float skill = player->playerPropertise.GetCodeSkill();
  ASSERT_TRUE(panel->NewProjectBtn->click());
  // 150 - 30, taken before the cover ends; the skill follows after it.
  EXPECT_EQ(timer->GetActionPoint(), 120);
  afterTheCover();
  EXPECT_FLOAT_EQ(player->playerPropertise.GetCodeSkill(), skill + 15);

  // One point short. The panel is still on practice, so the same button tries again, and waiting
  // out a cover's length shows that nothing arrives late either.
  timer->SetActionPoint(29);
  ASSERT_TRUE(panel->NewProjectBtn->click());
  afterTheCover();
  EXPECT_EQ(timer->GetActionPoint(), 29);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetCodeSkill(), skill + 15);
}

TEST_F(CodingAppTest, TheComputerOpensTheCodingAppAndItsCloseButtonRemovesIt) {
  // The search includes inactive objects, since the desk panel was hidden during set-up.
  MyComputerPanel* pc = deskPanel->gameObject().getComponentInChildren<MyComputerPanel>(true);
  ASSERT_NE(pc, nullptr);
  deskPanel->gameObject().setActive(true);
  pc->gameObject().setActive(true);
  pc->OpenVeriv();
  ASSERT_EQ(pc->ExePanel->childCount(), 1u);
  engine::GameObject* w = pc->ExePanel->child(0);
  ASSERT_NE(w->getComponent<Veriv>(), nullptr);
  rt.steps(15);
  // Full scale shows that the opening animation has finished before the close button is pressed.
  EXPECT_EQ(w->transform().localScale.x, 1);
  ASSERT_TRUE(w->findDeep("ClosePanel")->getComponent<engine::ui::Button>()->click());
  rt.steps(15);
  EXPECT_EQ(pc->ExePanel->childCount(), 0u);

  // Only the worlds of the data assistant and the senior have the app.
  EXPECT_TRUE(pc->VerivButton->activeSelf());
  for (MainCharacterName world : {MainCharacterName::Pipi, MainCharacterName::Feifei}) {
    // The button's visibility is settled when the panel becomes active, so the world is changed
    // while it is off.
    pc->gameObject().setActive(false);
    gm->WhosWorld = world;
    pc->gameObject().setActive(true);
    EXPECT_FALSE(pc->VerivButton->activeSelf());
  }
}

}  // namespace
}  // namespace game::testing
