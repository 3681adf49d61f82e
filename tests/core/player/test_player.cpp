// The player: money and part-time pay, the morning event, walking with the walls, footsteps,
// the camera and the picture, and the player's save.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/core_world.h"
#include "core/interface/EventPanel.h"
#include "core/player/CameraMove.h"
#include "core/player/WalkingPicture.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/ui/Animator.h"
#include "engine/ui/SpriteRenderer.h"

namespace game::testing {
namespace {

using PlayerTest = CoreWorld;
using Kind = Player::MorningEvent::Kind;

// Each case starts again from 100 money, so the expected amounts can be read directly: 100 minus a
// spend of 30 leaves 70, and 100 plus a gain of 25 gives 125.
TEST_F(PlayerTest, MoneyIsSpentOnlyWhenThereIsEnoughAndChangesAreReported) {
  enum class Op { Enough, TrySpend, SpendAndTalk, GainAndSay, Gain };
  struct Case {
    const char* name;
    Op op;
    int value;
    bool expectOk;
    int expectMoney;
    // Text still queued after the operation. An empty string means the change was made without
    // being reported, or was refused.
    const char* expectStack;
    bool expectRefusal;
  };
  const Case cases[] = {
      {"spending all there is", Op::TrySpend, 100, true, 0, "", false},
      {"one more than there is", Op::TrySpend, 101, false, 100, "", true},
      {"a check one short", Op::Enough, 101, false, 100, "", true},
      {"a check of exactly the money", Op::Enough, 100, true, 100, "", false},
      {"a reported spend", Op::SpendAndTalk, 30, true, 70, "现金-30", false},
      {"a reported gain", Op::GainAndSay, 25, true, 125, "现金+25", false},
      {"a silent refund", Op::Gain, 25, true, 125, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->money = 100;
    // Notices left by an earlier case would be counted by notices() below, so they are destroyed
    // and a frame is run before the operation.
    for (const auto& n : messages->gameObject().children()) n->destroy();
    rt.step();
    // The void operations leave this untouched, which is why their rows expect true.
    bool ok = true;
    switch (c.op) {
      case Op::Enough:
        // This is not a silent query: when the money falls short it puts up the same red refusal
        // as TrySpendMoney, so calling it before a spend already tells the user.
        ok = player->IsMoneyEnough(c.value);
        break;
      case Op::TrySpend:
        ok = player->TrySpendMoney(c.value);
        break;
      case Op::SpendAndTalk:
        player->SpendMoneyAndTalk(c.value);
        break;
      case Op::GainAndSay:
        player->GainMoneyAndSay(c.value);
        break;
      case Op::Gain:
        player->GainMoney(c.value);
        break;
    }
    EXPECT_EQ(ok, c.expectOk);
    EXPECT_EQ(player->GetMoney(), c.expectMoney);
    EXPECT_EQ(messages->GetStackMessageStr(), c.expectStack);
    const auto shown = notices();
    // An assertion rather than an expectation, because shown[0] is read next and must exist.
    ASSERT_EQ(shown.size(), c.expectRefusal ? 1u : 0u);
    if (c.expectRefusal) {
      EXPECT_EQ(shown[0].text, "没有那么多钱啦！");
      EXPECT_EQ(shown[0].color, messages->Red);
    }
  }
}

TEST_F(PlayerTest, PartTimePayIsRaisedByTheEfficiencyAndTruncated) {
  struct Case {
    int efficiency, value, pay;
  };
  // The bonus is a percentage and the fraction is dropped: 33% on 10 gives 13.3 and pays 13, 50%
  // on 7 gives 10.5 and pays 10. The first row is sensitive to the arithmetic: the double 1.15
  // times 100 lands just below 115 and would truncate to 114.
  const Case cases[] = {{15, 100, 115}, {0, 100, 100}, {33, 10, 13}, {50, 7, 10}};
  // Money is reset for each case but the lifetime total is not, so the expected total runs on:
  // 115, 215, 228, 238.
  int total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.efficiency) + "% of " + std::to_string(c.value));
    player->money = 0;
    player->PartTimeJobEffecien = c.efficiency;
    player->GainMoneyByPartTimeJob(c.value);
    total += c.pay;
    EXPECT_EQ(player->GetMoney(), c.pay);
    EXPECT_EQ(player->GetTotalEarmMoney(), total);
    // Reading the queue also empties it. Otherwise the second case would find the first case's 115
    // next to its own 100.
    EXPECT_EQ(messages->GetStackMessageStr(), "现金+" + std::to_string(c.pay));
  }
}

TEST_F(PlayerTest, ANewGameStartsWithMoneyByTheStoredLevel) {
  player->money = 5;
  player->TotalEarnMoney = 7;
  // Both amounts were set to odd values first, so the checks below prove that they are reset
  // rather than merely still at their defaults.
  player->初始化();
  EXPECT_EQ(player->GetMoney(), 100) << "no level stored";
  EXPECT_EQ(player->GetTotalEarmMoney(), 0);
  // The level is read from the settings when SetMoney runs, so storing it just before the call is
  // enough to turn 100 into 300.
  engine::Settings::SetInt("PipiCharacterLevel", 3);
  player->SetMoney();
  EXPECT_EQ(player->GetMoney(), 300);

  EXPECT_EQ(Player::GetCharacterLevelEffect(1), "无加成");
  EXPECT_EQ(Player::GetCharacterLevelEffect(2), "基础属性+10/每天；开局现金+200");
}

TEST_F(PlayerTest, IllnessAndOversleepingFollowHealthAndMood) {
  struct Case {
    float health, mood;
    // Oversleeping is counted as a share of all mornings, not of the healthy ones. At health 80
    // and mood 80, a fifth are ill and a fifth of the remaining 0.8 oversleep, which gives 0.16.
    double ill, oversleep;  // expected shares of mornings
  };
  // Health and mood follow the same curve: no chance at 85, a jump to 0.2 at 80, then 0.03 more
  // per point lost. At 53.3 that is 26.7 × 0.03 + 0.2 = 1.001, about where the event becomes
  // certain; at 50 the sum is 1.1 and still means certain.
  const Case cases[] = {
      {85, 100, 0, 0},
      {80, 100, 0.2, 0},
      {53.3f, 100, 1, 0},
      {50, 100, 1, 0},
      // Mood 70: (80 − 70) × 0.03 + 0.2 = 0.5. Ill mornings never also oversleep.
      {100, 50, 0, 1},
      {100, 70, 0, 0.5},
      {50, 50, 1, 0},
      {80, 80, 0.2, 0.8 * 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("health " + std::to_string(c.health) + " mood " + std::to_string(c.mood));
    // Seeding inside the loop gives each row the same random sequence however many rows come
    // before it, so adding or reordering cases does not disturb the others.
    engine::Random::seed(99);
    const int n = 4000;
    int ill = 0, over = 0;
    for (int i = 0; i < n; ++i) {
      const auto e = Player::ChooseMorningEvent(MainCharacterName::Pipi, SchoolYear::第一学年, 3,
                                                c.health, c.mood);
      ill += e.kind == Kind::Ill;
      over += e.kind == Kind::Oversleep;
    }
    // With 4000 mornings the standard deviation of a share is at most about 0.008 (at a share of
    // 0.5), so 0.03 leaves room for chance while still telling 0.16 from 0.2.
    EXPECT_NEAR(static_cast<double>(ill) / n, c.ill, 0.03);
    EXPECT_NEAR(static_cast<double>(over) / n, c.oversleep, 0.03);
  }
}

TEST_F(PlayerTest, MorningLinesComeFromTheWorldsListForTheYearAndDay) {
  // Kept apart from the table because Feifei's row expects Pipi's lines: near the defence these
  // two share one list, while Xiaohu has a line of his own.
  const std::set<std::string> pipiDefence = {"答辩日越来越近了，好紧张啊。。。",
                                             "只剩几天。。。就要答辩了！！！坚持住啊。",
                                             "快要论文答辩了，赶紧检查一下论文还有没有什么纰漏。"};
  struct Case {
    const char* name;
    MainCharacterName world;
    SchoolYear year;
    int day;
    // Chosen so that the kind of morning is certain: 100 and 100 gives an ordinary wake-up, health
    // 40 gives 40 × 0.03 + 0.2 = 1.4 and so illness, mood 20 gives 2.0 and so oversleeping. Values
    // in between would make the kind assertion below fail at random.
    float health, mood;
    Kind kind;
    std::set<std::string> lines;
    std::set<std::string> events;
  };
  // Days 6 and 7 of the first year sit on either side of the change from ordinary lines to the
  // end-of-term ones. Ordinary wake-ups have an empty event text.
  const Case cases[] = {
      {"first year, day 6",
       MainCharacterName::Pipi,
       SchoolYear::第一学年,
       6,
       100,
       100,
       Kind::WakeUp,
       {"新的一天。。。加油。", "时间好快啊，又是一天开始了。",
        "我昨天有进步吗，今天不能那么散漫了。"},
       {""}},
      {"first year, day 7",
       MainCharacterName::Pipi,
       SchoolYear::第一学年,
       7,
       100,
       100,
       Kind::WakeUp,
       {"快要考试了啊，赶紧看看还有什么课程没完成的。", "临近考试了，这个学期也快结束了吗。",
        "再坚持几天就放假了，加油加油~~"},
       {""}},
      {"Feifei near the defence",
       MainCharacterName::Feifei,
       SchoolYear::第四学年,
       7,
       100,
       100,
       Kind::WakeUp,
       pipiDefence,
       {""}},
      {"Xiaohu near the defence",
       MainCharacterName::Xiaohu,
       SchoolYear::第四学年,
       9,
       100,
       100,
       Kind::WakeUp,
       {"过几天就答辩了，感觉起床。赶紧检查一下毕设还有没有什么纰漏。"},
       {""}},
      {"Feifei, last year, early",
       MainCharacterName::Feifei,
       SchoolYear::第四学年,
       2,
       100,
       100,
       Kind::WakeUp,
       {"一下子就大四了，快毕业了，有点伤感呢。。",
        "不知道以后毕业了要干些什么，下次请教一下学长吧。"},
       {""}},
      {"Xiaohu ill",
       MainCharacterName::Xiaohu,
       SchoolYear::第二学年,
       4,
       40,
       100,
       Kind::Ill,
       {"头好痛。。。是昨晚熬夜写代码太拼了嘛？", "咳咳，咳咳，，好难过，可能感冒了。",
        "好累，明明睡了一个晚上身体却还是没有力气。"},
       {"你感到身体不舒服，于是继续在床上休息了一会。"}},
      {"Pipi oversleeps",
       MainCharacterName::Pipi,
       SchoolYear::第一学年,
       4,
       100,
       20,
       Kind::Oversleep,
       {"不想起床。。。。。。", "起床干点啥呢。。。我不知道，没有动力。",
        "果然还是偷懒比较轻松吧。"},
       {"你心情不太好，也没有起床的动力，于是赖在床上玩了挺久的手机。",
        "你感觉很困，于是把闹钟掐掉，立马又睡了过去。等你再醒过来的时候，太阳已经快照到屁股了。"}},
      {"Feifei oversleeps",
       MainCharacterName::Feifei,
       SchoolYear::第三学年,
       8,
       100,
       20,
       Kind::Oversleep,
       {"好难过，做了个噩梦。。。好害怕。再躺一会吧。"},
       {"你感觉没什么动力起床，于是睡了个懒觉。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<std::string> lines, events;
    // The draws are random, so the list is collected by repetition. If three lines are equally
    // likely, the chance that 200 draws miss a given one is (2/3)^200, which is negligible.
    for (int i = 0; i < 200; ++i) {
      const auto e = Player::ChooseMorningEvent(c.world, c.year, c.day, c.health, c.mood);
      ASSERT_EQ(e.kind, c.kind);
      lines.insert(e.line);
      events.insert(e.event);
    }
    EXPECT_EQ(lines, c.lines) << "every line of the list, and only those";
    EXPECT_EQ(events, c.events);
  }
}

// The rest of the table: every world's lists for the cells not checked above.
TEST_F(PlayerTest, EveryWorldHasItsOwnMorningLists) {
  using Set = std::set<std::string>;
  const Set pipiDefence = {"答辩日越来越近了，好紧张啊。。。",
                           "只剩几天。。。就要答辩了！！！坚持住啊。",
                           "快要论文答辩了，赶紧检查一下论文还有没有什么纰漏。"};
  struct Case {
    MainCharacterName world;
    SchoolYear year;
    int day;
    // The table names no kind because these values settle it: health 30 makes illness certain, and
    // mood 30 at full health makes oversleeping certain.
    float health, mood;
    Set lines;
  };
  const auto pipi = MainCharacterName::Pipi, xiaohu = MainCharacterName::Xiaohu,
             feifei = MainCharacterName::Feifei;
  const auto first = SchoolYear::第一学年, third = SchoolYear::第三学年,
             last = SchoolYear::第四学年;
  // Two pairs of rows pin the switch between days 6 and 7: Xiaohu's third year moves to the exam
  // lines, and Pipi's last year moves to the defence lines.
  const Case cases[] = {
      {pipi,
       first,
       2,
       30,
       100,
       {"咳咳咳。。。感觉身体有点不舒服。", "阿秋~！阿秋~!不行了，感冒了，再休息一会。",
        "头好晕。。。最近是不是太不注意身体了。"}},
      {feifei,
       first,
       2,
       30,
       100,
       {"呜呜呜~~~头好晕哦。。。妈妈在旁边就好了。", "身体好难受。。。估计是生病了。",
        "喉咙好痛哦。。。不想动。。。"}},
      {xiaohu,
       first,
       2,
       100,
       30,
       {"心情好差，再睡会吧。", "被子好舒服哦，还是继续睡觉吧。",
        "刚刚那个美梦还没做完呢。。。我要睡个回笼觉接上。"}},
      {xiaohu,
       third,
       6,
       100,
       100,
       {"一日之计在于晨，开始学习吧。", "人生苦短，不能睡懒觉啊。",
        "啊，感觉起床铃听腻了。。。下次换一首吧"}},
      {xiaohu,
       third,
       7,
       100,
       100,
       {"再有几天就考试了，终于可以回家了。", "对了，得赶紧买一下回家的机票才行，过几天就涨价了。",
        "期末了，感觉学校的气氛都不一样了。大家都在紧张的复习啊。"}},
      {feifei,
       first,
       1,
       100,
       100,
       {"新的一天，等会去学生会办公室看看有啥新的工作吧。", "今天天气真好~等会画个美美的妆出门吧。",
        "是不是要抓紧复习了。。。可不能挂科啊。"}},
      {feifei,
       third,
       9,
       100,
       100,
       {"啊啊啊。。。快考试了。平时都在做学生工作，都没怎么复习嘛！！",
        "期末了，如果这时候我有个学霸男朋友该多好啊。", "快考试了啊，感觉早点起床学习吧。"}},
      {pipi,
       last,
       6,
       100,
       100,
       {"一天天这样过去，大学生活也快结束了呢。", "睡得越来越晚了，写论文压力好大。",
        "好想再睡会，但是毕业论文要紧啊。"}},
      {xiaohu,
       last,
       1,
       100,
       100,
       {"大四了啊，得准备简历了。要做的事还有好多呢，加油。",
        "以后要做点什么工作呢，唉，如果能一直读书就好了。",
        "早点起床做毕业设计了，再赖床可不行。"}},
      {pipi, last, 7, 100, 100, pipiDefence},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(mainCharacterChinese(c.world) + " day " + std::to_string(c.day) + " health " +
                 std::to_string(c.health) + " mood " + std::to_string(c.mood));
    Set lines;
    for (int i = 0; i < 200; ++i)
      lines.insert(Player::ChooseMorningEvent(c.world, c.year, c.day, c.health, c.mood).line);
    EXPECT_EQ(lines, c.lines);
  }
}

// What the morning does to the day: the points and health it costs or gives, and what is
// shown with the queued gains.
TEST_F(PlayerTest, TheMorningEventAppliesItsCostsAndShowsTheGains) {
  struct Case {
    const char* name;
    float health, mood;
    // Taken from the day's 150 action points.
    int pointsLost;
    float healthAfter;
    const char* event;  // the pop-up's text; nullptr for an ordinary wake-up
    // The entries are joined by a bar with the latest in front, so the ill row shows that the
    // points are queued before the health.
    const char* gains;  // newest first
  };
  const Case cases[] = {
      // Ill: no oversleeping on top, even at a mood that would certainly oversleep.
      {"ill", 50, 20, 50, 53, "你感到身体不舒服，于是继续在床上休息了一会。", "健康 +3|行动点-50"},
      {"oversleeps", 100, 20, 30, 100, "你感觉没什么动力起床，于是睡了个懒觉。", "行动点-30"},
      {"wakes up", 100, 100, 0, 100, nullptr, ""},
  };
  // In this world the oversleeping event has a single text, so the pop-up can be compared with one
  // exact string. Pipi has two, which would make the row depend on chance.
  gameManager->WhosWorld = MainCharacterName::Feifei;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pop-up of the previous case hangs under the messages object too, and would make the
    // panel count below two instead of one.
    for (const auto& n : messages->gameObject().children()) n->destroy();
    rt.step();
    engine::Log::startCapture();
    // The previous case has spent points, so the day's budget is set afresh before the morning
    // takes its share.
    timer->SetActionPointAtBegginning(3);
    PlayerPropertise& p = player->playerPropertise;
    // Losing 100 brings the value down to its floor of 0 whatever the last case left, and
    // recovering then sets it exactly. Without the floor, the 53 left by the ill case would end at
    // 53 again instead of 100.
    p.HealthLoseAndNoDisplay(100);
    p.HealthRecoverAndNoTalk(c.health);
    p.HappinessLoseInfixAndNoDisplay(100);
    p.HappinessRecoverAndDontTalk(c.mood);

    player->NewDay();
    EXPECT_EQ(timer->GetActionPoint(), 150 - c.pointsLost);
    EXPECT_FLOAT_EQ(p.GetHealth(), c.healthAfter);
    EXPECT_EQ(speechBoxes(), 1) << "the protagonist says the morning's line";
    if (!c.event) {
      EXPECT_EQ(messages->GetStackMessageStr(), "") << "the gains were shown with the line";
      continue;
    }
    // The event pop-up follows the line and shows the gains.
    clickThroughSpeech();
    // The pop-up does not have to be there the moment the speech closes; four seconds of frames
    // give it time to open.
    stepSeconds(4);
    auto panels = messages->gameObject().getComponentsInChildren<EventPanel>(true);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->Content->text, c.event);
    EXPECT_EQ(panels[0]->Effect->text, c.gains);
  }
}

// Adds to the core world what walking needs: an animator whose flags show the direction, a moving
// collider for the walls, and a camera that follows. Player and camera both start at x = 0, so
// their positions can be compared directly.
class WalkTest : public CoreWorld {
 protected:
  void SetUp() override {
    // Must come first, since the lines below already use the player that the base fixture sets up.
    CoreWorld::SetUp();
    // Distance per frame, not per second: the tests count frames to know where the player is,
    // whatever the frame's length.
    player->MovingSpeed = 0.1f;
    player->MinDistance = 0.05f;
    player->animator = player->gameObject().addComponent<engine::ui::Animator>();
    auto* body = player->gameObject().addComponent<engine::Collider2D>();
    body->size = {0.5f, 1};
    body->isMoving = true;
    camera = engine::GameObject::create("Main Camera");
    camera->addComponent<engine::Camera>();
    follow = camera->addComponent<CameraMove>();
    // Bounds far outside the distances walked, so the camera follows freely unless a test sets
    // narrower ones. The upper bound is passed before the lower.
    follow->SetCameraByPlace(false, 100, -100);
  }
  engine::GameObject* wall(const char* name, float x) {
    engine::GameObject* w = engine::GameObject::create(name);
    w->transform().localPosition = {x, 0, 0};
    w->addComponent<engine::Collider2D>()->size = {0.2f, 4};
    return w;
  }
  float x() const { return player->transform().localPosition.x; }
  bool walkingLeft() const { return player->animator->getBool("WalkToLeft"); }
  bool walkingRight() const { return player->animator->getBool("WalkToRight"); }

  engine::GameObject* camera = nullptr;
  CameraMove* follow = nullptr;
};

TEST_F(WalkTest, AWalkStepsEachFrameWithTheCameraAndStopsNearTheTarget) {
  player->WalkTo(1.0f);
  EXPECT_NEAR(x(), 0.1f, 1e-6) << "the first step is taken at once";
  EXPECT_TRUE(walkingRight());
  EXPECT_FALSE(walkingLeft());
  // WalkTo has already taken one step, so four frames make five steps: 5 × 0.1 = 0.5.
  rt.steps(4);
  EXPECT_NEAR(x(), 0.5f, 1e-5);
  EXPECT_NEAR(camera->transform().localPosition.x, x(), 1e-5);
  rt.steps(20);
  // The tolerance is one step, because the walk moves in whole steps and ends near the target, not
  // exactly on it.
  EXPECT_NEAR(x(), 1.0f, 0.1f + 1e-5);
  EXPECT_FALSE(walkingRight());
  EXPECT_FALSE(walkingLeft());
  const float at = x();
  rt.steps(5);
  EXPECT_FLOAT_EQ(x(), at) << "the walk has ended";

  // A new walk replaces the one under way; Stop ends it where it is.
  player->WalkTo(-3);
  EXPECT_TRUE(walkingLeft());
  rt.steps(2);
  player->WalkTo(5);
  EXPECT_TRUE(walkingRight());
  // Replacing a walk has to clear the old direction's flag as well as set the new one, or both
  // would be on together.
  EXPECT_FALSE(walkingLeft());
  player->Stop();
  const float stopped = x();
  rt.steps(3);
  EXPECT_FLOAT_EQ(x(), stopped);
  EXPECT_FALSE(walkingRight());
}

TEST_F(WalkTest, FootstepsSoundAtOnceAndThenEverySixTenths) {
  // 0.125 s frames: a step at once, then each time 0.6 s have gathered (5 frames, 0.625 s).
  struct Case {
    int frames, footsteps;
  };
  // The count includes the step WalkTo takes itself. Sounds fall on frames 1, 6 and 11, so the
  // rows check the last silent frame and the first sounding one on either side of each.
  const Case cases[] = {{1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames");
    player->transform().localPosition = {0, 0, 0};
    engine::NullAudioBackend::instance().clearRecord();
    // Run before the walk starts, so the step WalkTo takes at once already finds a frame time of
    // 0.125 s.
    rt.step(0.125f);
    player->WalkTo(1000);
    rt.steps(c.frames - 1, 0.125f);
    EXPECT_EQ(played("Sounds/脚步"), c.footsteps);
    // Without this the walk would carry on into the next case's opening frame and add a footstep
    // to its count.
    player->Stop();
  }
}

TEST_F(WalkTest, AWallStopsTheWalkUntilATapLeadsAway) {
  wall("RightWall", 1.0f);
  wall("LeftWall", -1.0f);
  player->WalkTo(10);
  // Thirty steps would cover 3 units, well past the wall at 1, so the player is surely held by
  // then.
  rt.steps(30);
  EXPECT_EQ(player->walkingStat, WalkingStat::ToRightEnd);
  EXPECT_FALSE(walkingRight());
  const float atWall = x();
  // Compared with the wall's centre only, so the test does not depend on the exact point of
  // contact.
  EXPECT_LT(atWall, 1.0f);

  // Towards the wall again: it runs in place, footsteps and all.
  engine::NullAudioBackend::instance().clearRecord();
  player->WalkTo(10);
  rt.steps(60);
  EXPECT_FLOAT_EQ(x(), atWall);
  EXPECT_GE(played("Sounds/脚步"), 1);

  // Away from it: it walks and the wall state clears, until the other wall.
  player->WalkTo(-10);
  rt.step();
  EXPECT_LT(x(), atWall);
  EXPECT_EQ(player->walkingStat, WalkingStat::Normal);
  // Forty steps could cover 4 units, twice the distance between the two walls.
  rt.steps(40);
  EXPECT_EQ(player->walkingStat, WalkingStat::ToLeftEnd);
}

// The picture: the two steps in turn while walking, a step each 0.15 s (three frames of
// 0.0625 s), mirrored for the left; standing, facing the way it walked, once stopped.
TEST_F(WalkTest, ThePictureTakesStepsWhileWalkingAndFacesTheWayWalked) {
  auto* body = player->gameObject().addComponent<engine::ui::SpriteRenderer>();
  auto* look = player->gameObject().addComponent<WalkingPicture>();
  look->Standing = "P/人";
  // The picture shares the player's animator and takes its direction from the flags the walk sets
  // there; with a separate animator it would keep standing.
  look->animator = player->animator;
  look->body = body;
  rt.step(0.0625f);
  EXPECT_EQ(body->sprite, "P/人");

  auto frames = [&](int n) {
    std::vector<std::string> shown;
    for (int i = 0; i < n; ++i) {
      rt.step(0.0625f);
      shown.push_back(body->sprite);
    }
    return shown;
  };
  // Two frames make 0.125 s, short of 0.15, and the third makes 0.1875, so each picture lasts
  // three frames and the seventh frame returns to the first.
  const std::vector<std::string> steps = {"P/人_Walk1", "P/人_Walk1", "P/人_Walk1", "P/人_Walk2",
                                          "P/人_Walk2", "P/人_Walk2", "P/人_Walk1"};
  player->WalkTo(1000);
  EXPECT_EQ(frames(7), steps);
  EXPECT_FALSE(body->flipX);
  // Turning back goes on stepping, mirrored.
  player->WalkTo(-1000);
  // Compared as a set, because the turn does not restart the stepping and the order depends on
  // where the earlier walk left off. Seven frames are enough to show both pictures.
  const std::vector<std::string> back = frames(7);
  EXPECT_EQ(std::set<std::string>(back.begin(), back.end()),
            (std::set<std::string>{"P/人_Walk1", "P/人_Walk2"}));
  EXPECT_TRUE(body->flipX);
  player->Stop();
  EXPECT_EQ(frames(1), std::vector<std::string>{"P/人"});
  // Standing has no direction flag to go by, so the mirroring must be kept from the last walk.
  EXPECT_TRUE(body->flipX);
}

TEST_F(WalkTest, TheCameraPassesABoundByOneStepThenWaitsForTheWalkBack) {
  follow->SetCameraByPlace(false, 1.0f, -1.0f);
  struct Step {
    float speed;
    float cameraX;
  };
  // From 0 towards +1 in half steps: it moves to 1.5 (one step past), then holds while the
  // protagonist walks on twice and back twice, and follows again.
  const Step steps[] = {{0.5f, 0.5f},  {0.5f, 1.0f},  {0.5f, 1.5f},  {0.5f, 1.5f}, {0.5f, 1.5f},
                        {-0.5f, 1.5f}, {-0.5f, 1.0f}, {-0.5f, 0.5f}, {-0.5f, 0.0f}};
  // At 1.0 the camera is on the bound but not past it, so one more step is let through to 1.5. The
  // next two steps are held and gather 1.0. The first step back reduces that to 0.5 and the camera
  // stays; the second brings it to 0 and moves the camera to 1.0 in the same call.
  for (size_t i = 0; i < std::size(steps); ++i) {
    follow->MoveCamera(steps[i].speed);
    EXPECT_FLOAT_EQ(camera->transform().localPosition.x, steps[i].cameraX) << "step " << i;
  }
  // The same below the lower bound.
  camera->transform().localPosition.x = -1.5f;
  // The camera has been put one step past the lower bound, so this step is held and gathers -0.5.
  // The opposite step after it cancels that and moves the camera at once.
  follow->MoveCamera(-0.5f);
  EXPECT_FLOAT_EQ(camera->transform().localPosition.x, -1.5f);
  follow->MoveCamera(0.5f);
  EXPECT_FLOAT_EQ(camera->transform().localPosition.x, -1.0f);

  // A fixed camera never moves; showing a place clears what was gathered.
  follow->MoveCamera(5);
  follow->SetCameraByPlace(true, 0, 0);
  EXPECT_FLOAT_EQ(follow->Buffer, 0);
  // Read after the place is shown, so the check covers the fixed camera alone and not any move
  // made by showing the place.
  const float at = camera->transform().localPosition.x;
  follow->MoveCamera(3);
  EXPECT_FLOAT_EQ(camera->transform().localPosition.x, at);
}

TEST_F(PlayerTest, ThePlayerSaveComesBackWhole) {
  player->money = 321;
  player->TotalEarnMoney = 4567;
  player->PartTimeJobEffecien = 15;
  player->playerPropertise.GainWisdom(7.5f);
  player->playerPropertise.HealthLoseAndNoDisplay(12);
  player->playerPropertise.HappinessLoseInfixAndNoDisplay(45);
  ASSERT_TRUE(player->SaveDate());
  const std::string path = engine::Files::persistentPath() + "/player.save";
  ASSERT_TRUE(engine::Files::exists(path));

  player->初始化();
  // Cleared by hand so that the 15 expected below can come only from the file and not from what
  // was still in memory.
  player->PartTimeJobEffecien = 0;
  player->LoadGame();
  EXPECT_EQ(player->GetMoney(), 321);
  EXPECT_EQ(player->GetTotalEarmMoney(), 4567);
  EXPECT_EQ(player->PartTimeJobEffecien, 15);
  // The property values follow from the starting ones: 50 + 7.5 wisdom, 100 - 12 health and 100 -
  // 45 happiness.
  EXPECT_FLOAT_EQ(player->playerPropertise.GetWisdom(), 57.5f);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetHealth(), 88);
  EXPECT_FLOAT_EQ(player->playerPropertise.GetHappiness(), 55);
  // The mood state has to agree with the restored 55, not just the number itself.
  EXPECT_EQ(player->playerPropertise.GetHappinessStat(), HappinessStat::不开心);
}

TEST_F(PlayerTest, AMissingOrDamagedSaveLeavesThePlayerAsItIs) {
  const std::string path = engine::Files::persistentPath() + "/player.save";
  player->money = 42;
  // Relies on the fixture starting with no player save on disk; SaveDate below writes the first
  // one.
  player->LoadGame();
  EXPECT_EQ(player->GetMoney(), 42) << "no file";

  ASSERT_TRUE(player->SaveDate());
  std::string bytes = *engine::Files::readAll(path);
  const std::map<std::string, std::string> damaged = {
      {"garbage", "not a save at all"},
      {"cut short", bytes.substr(0, bytes.size() / 2)},
      {"a flipped byte",
       [&] {
         std::string b = bytes;
         // The length stays the same, so the damage can be noticed only from the content. XOR with
         // a nonzero value is certain to change the byte.
         b[b.size() - 3] ^= 0x5a;
         return b;
       }()},
  };
  for (const auto& [name, content] : damaged) {
    SCOPED_TRACE(name);
    // The temporary stream is closed at the end of this statement, so the whole content is on disk
    // before LoadGame opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    // Differs from the 42 held in the saved bytes, so a load that took even the money from a
    // damaged file would show.
    player->money = 7;
    player->LoadGame();
    EXPECT_EQ(player->GetMoney(), 7);
  }
}

}  // namespace
}  // namespace game::testing
