// Today's study plan at the desk: what it takes, what it costs and refuses, the gains fixed
// before the study, the burden's losses, and one plan a day.
#include <gtest/gtest.h>

#include "characters/DialogueManager.h"
#include "characters/MyWord.h"
#include "core/calendar/GlobalMemery.h"
#include "core/interface/EventPanel.h"
#include "engine/ui/Text.h"
#include "studies/ArrangeSubject.h"
#include "studies/IfFinishSubject.h"
#include "studies/desk_world.h"

namespace game::testing {
namespace {

class StudyPlanTest : public DeskWorld {
 protected:
  template <class T>
  std::vector<T*> onLayer() const {
    return messages->gameObject().getComponentsInChildren<T>(true);
  }
  // A tap in the corner, away from the desk's things, a second after the last.
  void tapAway() {
    stepSeconds(1);
    click({20, 10});
    stepSeconds(0.3f);
  }
};

TEST_F(StudyPlanTest, TheCardShowsTheSubjectAndTheIssuesExampleStudiesAtElevenAndAHalf) {
  // Difficulty 1, Only 智商: 100 required, 2 daily on completion, 50 over all the studies.
  auto math = subject("高等数学", 100);
  math->FinishPropertiseReward = {{角色属性名::智商, RewardType::EveryDays, 2}};
  math->TotalStudyPropertiseReward = {{角色属性名::智商, RewardType::Once, 50}};
  openBooks({math});
  ASSERT_EQ(books->ArrangeSubjectList.size(), 1u);
  EXPECT_EQ(card(0).Difficuty->text, "1学分");
  EXPECT_EQ(card(0).Progress->text, "学习进度：0%");
  EXPECT_EQ(card(0).StudyEfficiency->text, "当前每次学习进度提升11.5%");
  EXPECT_EQ(card(0).NextStatReward->text, "智商:2");
  EXPECT_EQ(card(0).RequireOrNot->text, "必");
  EXPECT_TRUE(card(0).DenpendPropertiseBox[0]->activeSelf());
  EXPECT_FALSE(card(0).DenpendPropertiseBox[1]->activeSelf());

  arrange(0);
  EXPECT_EQ(plan->DisplayText->text, "今日已安排：1/6");
  EXPECT_EQ(plan->EachTimeStudyReward->text, "智力+5\n");
  EXPECT_EQ(plan->StudyBurdenText->text, "学习负担：轻松");
  EXPECT_EQ(plan->DebuffText->text, "心情-0健康-0");
  plan->StudyBeggin();
  stepSeconds(1.6f);
  EXPECT_EQ(math->MasteryLevel, 11.5f);
  EXPECT_EQ(messages->GetStackMessageStr(), "智商+5");
  EXPECT_EQ(player->playerPropertise.GetHealth(), 100);  // a plan of one has no burden
}

TEST_F(StudyPlanTest, EntriesStopAtSixAndAtAFullForecast) {
  wisdom(133);  // 7 + 33 × 18 / 200, shown as 10
  auto fresh = subject("新课", 300), nearly = subject("快学完", 300, 85),
       done = subject("学完了", 300, 100);
  openBooks({fresh, nearly, done});
  ASSERT_FLOAT_EQ(fresh->GetStudyEfficiency(), 10);
  arrange(0, 6);  // the forecast reaches 0.6: all six taken
  EXPECT_EQ(plan->ArrangeSubjectList.size(), 6u);
  EXPECT_FLOAT_EQ(card(0).FalseBar.size, 0.6f);
  arrange(1);
  EXPECT_TRUE(noticed("今天的安排已经满啦。"));
  EXPECT_EQ(plan->DisplayText->text, "今日已安排：6/6");
  EXPECT_EQ(plan->StudyBurdenText->text, "学习负担：很重");
  EXPECT_EQ(plan->ActionPointConsum->text, "行动力消耗：120");
  EXPECT_EQ(plan->DebuffText->text, "心情-15健康-7");

  // Taking one back frees a slot and a forecast step.
  plan->ArrangeSubjectDisplayList[0]->RemoveThis();
  EXPECT_EQ(plan->ArrangeSubjectList.size(), 5u);
  EXPECT_FLOAT_EQ(card(0).FalseBar.size, 0.5f);
  EXPECT_FALSE(plan->ArrangeSubjectDisplayList[5]->gameObject().activeSelf());

  // At mastery 85 two studies fill the forecast; the third is not needed.
  openBooks({fresh, nearly, done});
  arrange(1, 3);
  EXPECT_EQ(plan->ArrangeSubjectList.size(), 2u);
  EXPECT_TRUE(noticed("这门课程不需要再安排了。"));
  // A mastered subject is not planned at all.
  arrange(2);
  EXPECT_TRUE(noticed("当前课程已经学完啦，去学习其它课程吧~"));
  EXPECT_EQ(plan->ArrangeSubjectList.size(), 2u);
}

TEST_F(StudyPlanTest, APlanCostsTwentyAPointsAnEntryAndItsBurdenAfterwards) {
  struct Case {
    int entries;
    int points;  // before the start
    bool runs;
    float mood, health;  // afterwards
  };
  const Case cases[] = {
      {5, 150, true, 88, 94},    // burden 12: mood −12, health −6
      {3, 150, true, 94, 97},    // burden 6
      {5, 99, false, 100, 100},  // short by one point: the notice, the day untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries * 1000 + c.points);
    GlobalMemery::OneDayMemeryStr.clear();
    player->playerPropertise = PlayerPropertise(1);
    timer->SetActionPoint(c.points);
    openBooks({subject("甲", 100), subject("乙", 100), subject("丙", 100)});
    for (int i = 0; i < c.entries; ++i) arrange(static_cast<size_t>(i % 3));
    plan->StudyBeggin();
    EXPECT_EQ(GlobalMemery::OneDayMemeryContains("今日已学习"), c.runs);
    EXPECT_EQ(noticed("行动力不足啦。"), !c.runs);
    EXPECT_EQ(timer->GetActionPoint(), c.runs ? c.points - 20 * c.entries : c.points);
    stepSeconds(2);
    EXPECT_EQ(player->playerPropertise.GetHappiness(), c.mood);
    EXPECT_EQ(player->playerPropertise.GetHealth(), c.health);
    EXPECT_EQ(bookPanel->activeSelf(), !c.runs);  // a plan carried out closes the panel
    messages->GetStackMessageStr();
  }
}

TEST_F(StudyPlanTest, ASecondPlanTheSameDayIsRefused) {
  openBooks({subject("甲", 100)});
  arrange(0);
  plan->StudyBeggin();
  stepSeconds(1.6f);
  const float mastery = subjects->SemesterSubjectList[0]->MasteryLevel;
  const int points = timer->GetActionPoint();
  openBooks(subjects->SemesterSubjectList);
  arrange(0);
  plan->StudyBeggin();
  EXPECT_TRUE(noticed("今天的安排已经完成了，先去做点其它的事情吧~"));
  stepSeconds(1.6f);
  EXPECT_EQ(subjects->SemesterSubjectList[0]->MasteryLevel, mastery);
  EXPECT_EQ(timer->GetActionPoint(), points);
}

TEST_F(StudyPlanTest, GainsAreFixedAtTheStartAndAMasteredSubjectIsStudiedOnce) {
  // Efficiency 8 at mastery 90 (7 + 1 at wisdom 111.11…: 111 gives 7.99, shown as 8).
  wisdom(111);
  auto s = subject("压轴", 300, 90);
  s->FinishPropertiseReward = {{角色属性名::智商, RewardType::EveryDays, 6}};
  s->TotalStudyPropertiseReward = {{角色属性名::智商, RewardType::Once, 150},
                                   {角色属性名::魅力, RewardType::Once, 100}};
  openBooks({s});
  ASSERT_FLOAT_EQ(s->GetStudyEfficiency(), 8);
  arrange(0, 2);
  // Both entries pay the gains of a study at 90, though the second one completes it; the
  // charm gain is not the plan's to pay.
  EXPECT_EQ(plan->EachTimeStudyReward->text, "智力+24\n");
  const float dailyWisdom = player->playerPropertise.WisdomGainEveryday;
  plan->StudyBeggin();
  stepSeconds(1.6f);
  EXPECT_FLOAT_EQ(s->MasteryLevel, 106);  // 90 + 8 + 8: the second entry completes it
  EXPECT_EQ(player->playerPropertise.WisdomGainEveryday, dailyWisdom + 6);  // rewarded once
  EXPECT_EQ(messages->GetStackMessageStr(), "智商+24");

  // Planned twice when the first entry completes it: studied once, rewarded once.
  GlobalMemery::OneDayMemeryStr.clear();
  wisdom(111);
  auto last = subject("最后一步", 300, 95);
  last->FinishPropertiseReward = {{角色属性名::智商, RewardType::EveryDays, 6}};
  openBooks({last});
  arrange(0);
  card(0).FalseBar.Set(0);  // as if planned from a fresh card
  arrange(0);
  plan->StudyBeggin();
  stepSeconds(1.6f);
  EXPECT_FLOAT_EQ(last->MasteryLevel, 103);
  EXPECT_EQ(player->playerPropertise.WisdomGainEveryday, dailyWisdom + 12);
}

TEST_F(StudyPlanTest, TheDayEndsWithTheFinishingLineTheResultsAndAPopUpPerMasteredCourse) {
  auto nearly = subject("快学完", 100, 95), fresh = subject("新课", 100),
       also = subject("也快学完", 100, 90);
  openBooks({nearly, fresh, also});
  arrange(0);
  arrange(1);
  arrange(2);
  plan->StudyBeggin();
  stepSeconds(1.6f);
  ASSERT_GE(nearly->MasteryLevel, 100);
  ASSERT_LT(fresh->MasteryLevel, 100);
  ASSERT_GE(also->MasteryLevel, 100);

  // The protagonist's line of the day's burden, from the scene's group.
  auto said = onLayer<MyWord>();
  ASSERT_EQ(said.size(), 1u);
  stepSeconds(1);
  const std::string line = said[0]->Content->text;
  bool ofTheGroup = false;
  for (const char* l : {"今天的计划完成啦，轻轻松松！", "搞定！一点都不累，还有空干点别的。",
                        "这么快就做完了？我果然有点天赋。", "计划完成~脑子还清醒得很呢。"})
    ofTheGroup |= line == l;
  EXPECT_TRUE(ofTheGroup) << line;
  EXPECT_TRUE(onLayer<EventPanel>().empty()) << "the results wait for the line";
  tapAway();
  ASSERT_TRUE(onLayer<MyWord>().empty());

  // The results, then the mastered courses one at a time, in the plan's order.
  auto events = onLayer<EventPanel>();
  ASSERT_EQ(events.size(), 1u);
  stepSeconds(2);
  EXPECT_EQ(events[0]->Content->text, DialogueManager::kStudyEvent);
  EXPECT_TRUE(onLayer<IfFinishSubject>().empty());
  for (int i = 0; i < 5 && !onLayer<EventPanel>().empty(); ++i) tapAway();
  for (const char* name : {"快学完", "也快学完"}) {
    SCOPED_TRACE(name);
    auto popUps = onLayer<IfFinishSubject>();
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0]->Discrip->text, std::string("你的") + name + "课程完全掌握啦！");
    tapAway();
    stepSeconds(0.3f);
  }
  EXPECT_TRUE(onLayer<IfFinishSubject>().empty());
  EXPECT_TRUE(onLayer<EventPanel>().empty());
}

}  // namespace
}  // namespace game::testing
