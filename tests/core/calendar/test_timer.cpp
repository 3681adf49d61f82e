// The calendar: the action-point protocol, the day's maximum, the day pass and its hooks, the
// timed covers of long actions and trips, and the cover's caption and tips.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/calendar/BlackCover.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/RollingText.h"
#include "core/core_world.h"
#include "core/interface/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace game::testing {
namespace {

using TimerTest = CoreWorld;

// Each row sets a balance under a maximum of 150, runs one operation and checks four effects: the
// balance, the gain stack, the red notice and the number of display refreshes. A refused spend
// leaves the balance alone and raises no refresh; the silent operation changes the balance and
// refreshes, but puts nothing on the stack.
TEST_F(TimerTest, ActionPointsAreCheckedSpentAndClampedWithTheirTexts) {
  enum class Op { Enough, Consume, Recover, Lose, Silent };
  struct Case {
    const char* name;
    int balance;
    Op op;
    int amount;
    int expectBalance;
    bool expectResult;        // the check's answer (Enough only)
    const char* expectStack;  // the joined gain stack afterwards
    bool expectShortNotice;   // "行动力不足啦。" in red
    int expectDisplayRaises;
  };
  const Case cases[] = {
      {"the whole balance passes", 30, Op::Consume, 30, 0, true, "", false, 1},
      {"one short spends nothing", 30, Op::Consume, 31, 30, true, "", true, 0},
      {"check of exactly the balance", 30, Op::Enough, 30, 30, true, "", false, 0},
      {"check one short", 30, Op::Enough, 31, 30, false, "", true, 0},
      {"grant clamps, names the amount asked", 120, Op::Recover, 100, 150, true, "行动点+100",
       false, 1},
      {"loss clamps at 0, names the amount", 30, Op::Lose, 50, 0, true, "行动点-50", false, 1},
      {"silent refund below 0 clamps", 30, Op::Silent, -200, 0, true, "", false, 1},
      {"silent grant above the maximum clamps", 100, Op::Silent, 500, 150, true, "", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timer->SetActionPointAtBegginning(1);
    timer->SetActionPoint(c.balance);
    messages->MessageStack.clear();
    // Notices from the previous row are destroyed and a frame is stepped, so that they are gone
    // before this row counts its own.
    for (const auto& n : messages->gameObject().children()) n->destroy();
    rt.step();
    int raises = 0;
    // The listener is added after the clearing frame and removed right after the operation, so
    // only refreshes raised by the operation itself are counted. Removing it also matters because
    // it refers to a local variable that ends with this pass of the loop.
    const uint64_t id = timer->AddUpdateDisplayEvent([&raises] { ++raises; });
    // Only the Enough operation overwrites this value, which is why the rows of the other
    // operations expect true.
    bool result = true;
    switch (c.op) {
      case Op::Enough:
        result = timer->IsActionPointEnough(c.amount);
        break;
      case Op::Consume:
        timer->ActionPointComsume(c.amount);
        break;
      case Op::Recover:
        timer->ActionPointRecover(c.amount);
        break;
      case Op::Lose:
        timer->ActionPointLose(c.amount);
        break;
      case Op::Silent:
        timer->ActionPointGainAndNoDisplay(c.amount);
        break;
    }
    timer->RemoveUpdateDisplayEvent(id);
    EXPECT_EQ(timer->GetActionPoint(), c.expectBalance);
    EXPECT_EQ(result, c.expectResult);
    // The stack names the amount asked for, not the amount applied: a grant of 100 on a balance of
    // 120 adds only 30 before it meets the maximum, yet reads +100.
    EXPECT_EQ(messages->GetStackMessageStr(), c.expectStack);
    EXPECT_EQ(raises, c.expectDisplayRaises);
    const auto shown = notices();
    if (c.expectShortNotice) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, "行动力不足啦。");
      EXPECT_EQ(shown[0].color, messages->Red);
    } else {
      EXPECT_TRUE(shown.empty());
    }
  }
}

// The rows fit 100 plus half the health, rounded to the nearest whole number with halves going up,
// plus the bonus. Health 50.5 gives 125.25 and so 125, and a bonus of 7 makes that 132; health 1
// gives 100.5 and so 101.
TEST_F(TimerTest, TheMaximumFollowsHealthPlusTheBonusAndLeavesTheBalance) {
  struct Case {
    float health;
    int bonus;
    int expect;
  };
  const Case cases[] = {{100, 0, 150}, {99.9f, 0, 150}, {50.5f, 0, 125}, {1, 0, 101},
                        {0, 0, 100},   {100, 10, 160},  {50.5f, 7, 132}};
  for (const Case& c : cases) {
    SCOPED_TRACE("health " + std::to_string(c.health) + " bonus " + std::to_string(c.bonus));
    player->playerPropertise = PlayerPropertise(1);
    // Fresh attributes start at health 100, so losing the difference lands on the wanted value;
    // the assertion below stops the test if that ever changes.
    player->playerPropertise.HealthLoseAndNoDisplay(100 - c.health);
    ASSERT_FLOAT_EQ(player->playerPropertise.GetHealth(), c.health);
    // 42 lies below every maximum in the table, so an unchanged balance shows that recomputing the
    // maximum neither refills nor rescales it.
    timer->SetActionPoint(42);
    timer->SetMaxActionPointAddition(c.bonus);
    timer->DeterminMaxActionPoint();
    EXPECT_EQ(timer->GetMaxActionPoint(), c.expect);
    EXPECT_EQ(timer->GetActionPoint(), 42);
  }
}

// Records what each listener sees and compares the whole list at the end, so a change in the order
// of the steps fails the test just as a wrong value does.
TEST_F(TimerTest, ADayPassRunsItsStepsAndHooksInOrder) {
  // The argument is the day number: after one pass the listeners read day 4.
  timer->SetActionPointAtBegginning(3);
  timer->SetActionPoint(12);
  // Health 70 gains 20 overnight; the maximum must come from the new 90, and at 90 (and mood
  // 100) the morning brings neither illness nor oversleeping.
  player->playerPropertise.HealthLoseAndNoDisplay(30);
  player->playerPropertise.HealthGainEveryday = 20;
  // A bonus won during the day counts from this day pass on.
  timer->SetMaxActionPointAddition(10);
  EXPECT_EQ(timer->GetMaxActionPoint(), 150);
  GlobalMemery::OneDayMemeryStr.push_back("吃过了");

  std::vector<std::string> calls;
  // Gives day, balance and maximum as one string. The very first refresh already reads 4/155/155,
  // from 100 + 90 / 2 + 10, so the day, the overnight health, the maximum and the refill are all
  // done before any listener runs.
  auto state = [this] {
    return std::to_string(timer->GetDay()) + "/" + std::to_string(timer->GetActionPoint()) + "/" +
           std::to_string(timer->GetMaxActionPoint());
  };
  timer->AddUpdateDisplayEvent([&] { calls.push_back("display " + state()); });
  timer->AddAfterDayPassEarlyEvent([&] { calls.push_back("early A " + state()); });
  timer->AddAfterDayPassEarlyEvent([&] { calls.push_back("early B"); });
  const std::string saved = engine::Files::persistentPath() + "/player.save";
  // Each test has its own new data folder, so the file's presence tells whether this world has
  // saved yet.
  auto savedYet = [&] { return engine::Files::exists(saved) ? " saved" : " unsaved"; };
  // GameManager hooked its reset in during the fixture's first frame, ahead of this listener, so
  // the marker is already gone when this one runs.
  timer->AddAfterDayPassEvent([&] {
    calls.push_back(std::string("main ") +
                    (GlobalMemery::OneDayMemeryContains("吃过了") ? "marker kept" : "marker gone") +
                    savedYet());
  });
  timer->AddAfterSaveEvent([&] { calls.push_back(std::string("after save") + savedYet()); });
  // Added to an earlier hook after the fact: still runs at that hook, not later.
  timer->AddAfterDayPassEarlyEvent([&] { calls.push_back("early C"); });

  timer->DayPass();

  // The order is display, early hooks, main hooks, a second display, then the after-save hooks.
  // The file does not exist during the main hooks and does during the after-save hooks, so a
  // listener whose changes belong in the save has to use one of the earlier hooks.
  const std::vector<std::string> expected = {
      "display 4/155/155",        "early A 4/155/155", "early B",         "early C",
      "main marker gone unsaved", "display 4/155/155", "after save saved"};
  EXPECT_EQ(calls, expected);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetHealth(), 90);
}

TEST_F(TimerTest, MorningIllnessTakesItsPointsFromTheRefilledBalance) {
  // Health 50 always falls ill: the day starts at the new maximum less 50.
  player->playerPropertise.HealthLoseAndNoDisplay(50);
  timer->SetActionPointAtBegginning(2);
  timer->SetActionPoint(3);
  std::vector<int> shown;
  timer->AddUpdateDisplayEvent([&] { shown.push_back(timer->GetActionPoint()); });
  timer->DayPass();
  // 125 is 100 plus half of the evening's health of 50. The final health of 53 would round to 127,
  // so the 3 extra points of health arrive after the maximum has been set.
  EXPECT_EQ(timer->GetMaxActionPoint(), 125);
  EXPECT_EQ(timer->GetActionPoint(), 75);
  ASSERT_FALSE(shown.empty());
  // Only the last refresh is compared, as earlier ones may show other balances. It must read 75,
  // that is 125 less 50, or the player would be left looking at the balance from before the
  // illness.
  EXPECT_EQ(shown.back(), 75);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetHealth(), 53);
}

// A caller that goes away while its long action is under way.
class Caller : public engine::Component {};

// The timer gets only a callback and a caption, not the calling component. The effects must
// therefore run although the object that asked for them has been destroyed during the wait.
TEST_F(TimerTest, ALongActionEndsOnTimeEvenWhenItsCallerIsGone) {
  auto* caller = engine::GameObject::create("Panel")->addComponent<Caller>();
  std::vector<std::string> order;
  // A negative start value makes the time check below fail if the callback never runs.
  double ranAt = -1;
  timer->AddUpdateDisplayEvent([&] { order.push_back("display"); });
  const double calledAt = engine::Time::time();
  timer->ActionPointComsumeLong(
      [&] {
        order.push_back("effects");
        ranAt = engine::Time::time();
      },
      "锻炼中");
  EXPECT_EQ(timer->GetActionPoint(), 150) << "the cover spends nothing";

  // The cover shows the caption at once.
  engine::GameObject* cover = canvas->find("BlackCover");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->getComponentInChildren<RollingText>(true)->originText, "锻炼中");

  caller->gameObject().destroy();
  // The wait is 1.5 seconds: nothing may have happened at 1.4, and by 1.6 both the effects and the
  // refresh must have run, in that order, so that the refresh shows the values the effects have
  // set.
  stepSeconds(1.4f);
  EXPECT_TRUE(order.empty());
  stepSeconds(0.2f);
  EXPECT_EQ(order, (std::vector<std::string>{"effects", "display"}));
  // Callbacks run on frame boundaries, so the delay may exceed 1.5 seconds by less than one fixed
  // step. The small allowance below it absorbs rounding in the summed frame times.
  EXPECT_GE(ranAt - calledAt, 1.5 - 1e-6);
  EXPECT_LT(ranAt - calledAt, 1.5 + engine::Time::kFixedStep);

  // The cover ends its own show and does not pile up.
  stepSeconds(1.0f);
  // This is 2.6 seconds after the call, by which time the cover must have removed itself.
  EXPECT_EQ(canvas->find("BlackCover"), nullptr);
}

TEST_F(TimerTest, ATripChargesAtOnceArrivesAfterHalfTheCoverAndRefreshesAtItsEnd) {
  timer->SetActionPoint(50);
  std::vector<std::pair<std::string, double>> events;
  const double t0 = engine::Time::time();
  timer->AddUpdateDisplayEvent([&] { events.push_back({"display", engine::Time::time() - t0}); });
  ASSERT_TRUE(timer->ActionPointComsumeWhenTravel(
      20,
      [&] {
        events.push_back({"arrive", engine::Time::time() - t0});
      },
      "在路上"));
  EXPECT_EQ(timer->GetActionPoint(), 30);
  EXPECT_NE(canvas->find("BlackCover"), nullptr);
  stepSeconds(2);
  // Two events and no more: the charge itself raises no refresh, although the balance has already
  // dropped from 50 to 30. The display catches up only when the cover ends.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].first, "arrive");
  EXPECT_NEAR(events[0].second, 0.75, engine::Time::kFixedStep);
  EXPECT_EQ(events[1].first, "display");
  EXPECT_NEAR(events[1].second, 1.5, engine::Time::kFixedStep);

  // Short of points: refused with the notice, nothing charged, no cover, no arrival.
  bool arrived = false;
  // With 30 points left, 31 is one too many. The false result tells the caller that the arrival
  // callback will not be run.
  EXPECT_FALSE(timer->ActionPointComsumeWhenTravel(
      31, [&] { arrived = true; }, "在路上"));
  EXPECT_EQ(timer->GetActionPoint(), 30);
  EXPECT_EQ(canvas->find("BlackCover"), nullptr);
  ASSERT_EQ(notices().size(), 1u);
  EXPECT_EQ(notices()[0].text, "行动力不足啦。");
  // Waiting past the full length of a cover shows that the refused trip has not left a delayed
  // arrival behind.
  stepSeconds(2);
  EXPECT_FALSE(arrived);
}

// Where a text's first line starts and how wide it is, in canvas pixels.
struct LineSpan {
  float left, width;
};
// The line's origin is given in the text's own space and is carried through the transform, so that
// it can be compared with the cover's centre. The check for empty lines keeps the first line from
// being read when the text has none.
LineSpan FirstLine(const engine::ui::Text& t) {
  const engine::Vec2 origin = t.transform().localToWorld().apply(t.lineOrigin(0));
  return {origin.x, t.lines().empty() ? 0 : t.lines()[0].width};
}

TEST_F(TimerTest, TheCaptionRunsThroughZeroToThreeDotsWithoutMoving) {
  engine::GameObject* cover = buildBlackCover(canvas, false);
  auto* rolling = cover->getComponentInChildren<RollingText>(true);
  rolling->SetRollingText("在路上");
  // A frame of 0.01 seconds lets the new caption be laid out while using up almost none of the
  // time until the first dot.
  rt.step(0.01f);
  // The bare caption is centred on the cover; the dots grow to its right.
  const engine::Vec2 centre = cover->transform().localToWorld().apply({0, 0});
  const LineSpan bare = FirstLine(*rolling->text);
  EXPECT_NEAR(bare.left + bare.width / 2, centre.x, 0.5f);

  // With 0.25 s frames every other frame takes a step (the frame between only counts time).
  const std::vector<std::string> expected = {
      "在路上",       "在路上。",     "在路上。", "在路上。。", "在路上。。",
      "在路上。。。", "在路上。。。", "在路上",   "在路上",     "在路上。"};
  std::vector<std::string> seen;
  // The text changes on frames 2, 4, 6 and 8: one dot, two dots, three dots, then the bare caption
  // again, and frame 10 starts the next round. The left edge is compared on every frame, because a
  // line centred again for each dot would drift to the left.
  for (size_t i = 0; i < expected.size(); ++i) {
    rt.step(0.25f);
    seen.push_back(rolling->text->text);
    EXPECT_NEAR(FirstLine(*rolling->text).left, bare.left, 0.01f) << rolling->text->text;
  }
  EXPECT_EQ(seen, expected);
}

// The day covers carry a title and no caption; the covers of trips and long actions a caption
// and no title.
TEST_F(TimerTest, ACoverShowsDotsOnlyAfterACaptionAndALoneCaptionTakesTheTitlesPlace) {
  engine::GameObject* dayCover = buildBlackCover(canvas, false);
  auto* day = dayCover->getComponent<BlackCover>();
  day->Title->text = "本学年第2天";
  auto* noCaption = dayCover->getComponentInChildren<RollingText>(true);
  // Twelve frames of 0.1 seconds make 1.2 seconds, long enough for dots to appear at the pace of
  // the previous test if a cover without a caption drew them.
  for (int i = 0; i < 12; ++i) {
    rt.step(0.1f);
    EXPECT_EQ(noCaption->text->text, "") << "after " << i + 1 << " frames";
  }

  engine::GameObject* tripCover = buildBlackCover(canvas, false);
  auto* trip = tripCover->getComponent<BlackCover>();
  auto* caption = tripCover->getComponentInChildren<RollingText>(true);
  caption->SetRollingText("在路上");
  rt.step(0.01f);
  // This cover's title is still empty, so the caption moves up to the title's height.
  EXPECT_FLOAT_EQ(caption->text->transform().worldPosition().y,
                  trip->Title->transform().worldPosition().y);
  // Under a title it keeps its own place below it.
  trip->Title->text = "考试日";
  rt.step(0.01f);
  // World y grows upwards. Adding a line height to the caption's position and still staying under
  // the title's shows that the two lines do not overlap.
  EXPECT_LT(caption->text->transform().worldPosition().y + caption->text->lineHeight(),
            trip->Title->transform().worldPosition().y);
}

TEST_F(TimerTest, EveryTipCanShowAndEachReadsAsATip) {
  engine::GameObject* cover = buildBlackCover(canvas, false);
  auto* black = cover->getComponent<BlackCover>();
  std::set<std::string> seen;
  // Each call picks one tip at random. The fixture seeds the generator with a fixed number, so the
  // 400 draws repeat from run to run; a much longer list of tips may need more draws to show them
  // all.
  for (int i = 0; i < 400; ++i) {
    black->SetTips();
    seen.insert(black->Tips->text);
  }
  std::set<std::string> all;
  for (const std::string& tip : BlackCover::stringArray) all.insert("Tips:" + tip);
  // Comparing whole sets checks both directions: no tip is left out, and no text appears that is
  // not a listed tip with its prefix.
  EXPECT_EQ(seen, all);
  EXPECT_TRUE(all.count("Tips:游戏每天结束时会自动保存。"));
}

TEST_F(TimerTest, TheStatusBarShowsDayYearAndMoney) {
  // The shared world gives the timer only its canvas, so the three status labels are built and
  // assigned by the test itself.
  auto text = [this](const char* name) {
    return engine::GameObject::createUi(name, canvas)->addComponent<engine::ui::Text>();
  };
  timer->DayText = text("Day");
  timer->YearDisplay = text("Year");
  timer->moneyDisplay = text("Money");
  player->money = 230;
  timer->SetDay(1);
  rt.step();
  EXPECT_EQ(timer->DayText->text, "Day1");
  EXPECT_EQ(timer->YearDisplay->text, "第一学年");
  EXPECT_EQ(timer->moneyDisplay->text, "230");
  timer->SetDay(9);
  gameManager->CurrentSchoolYear = SchoolYear::第四学年;
  player->SpendMoney(30);
  EXPECT_EQ(timer->moneyDisplay->text, "200") << "spending refreshes the money at once";
  // The money label has already changed without a frame, through SpendMoney; the day and year
  // labels are read only after this step.
  rt.step();
  EXPECT_EQ(timer->DayText->text, "Day9");
  EXPECT_EQ(timer->YearDisplay->text, "第四学年");
}

}  // namespace
}  // namespace game::testing
