/*
 * Checks how the player's attributes start, grow, clamp, report and survive saving, and what an
 * effect string does to the game. The first fixture pairs a PlayerPropertise with a message
 * service: its tests call gains and losses directly, then drain the message stack to see which
 * calls spoke. The second puts the managers on one object, sends text such as "智商：3" through
 * GameManager::DoEffect and compares snapshots of the state. Many checks are tables run in a loop;
 * the message stack and the log outlive a row, so rows drain, restart or compare against them.
 */
#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/places/PlaceManager.h"
#include "core/player/Player.h"
#include "core/player/PlayerPropertise.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace game {
namespace {

// A world scene with the message service, so the reporting forms have a gain stack.
class PlayerPropertiseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt_.scenes().registerScene("world", [](engine::Scene&) {});
    rt_.scenes().loadNow("world");
    engine::GameObject::create("MessageManager")->addComponent<MessageManager>();
    // Pushed() goes through Instance, so a missing service has to end the test here rather than at
    // a null dereference.
    ASSERT_TRUE(MessageManager::Instance);
  }
  // Every queued line, oldest first, emptying the stack.
  std::vector<std::string> Pushed() {
    // The service hands out the newest line first; the reverse iterators put the lines back in the
    // order of the calls, which is how the expected lists are written.
    std::vector<std::string> lines = MessageManager::Instance->GetStackMessageStrOneByOne();
    return {lines.rbegin(), lines.rend()};
  }
  // Reaches an exact mood from any earlier one without a message: losing 1000 clamps to 0, then
  // the gain counts up from there, so 40 gives 100 → 0 → 40. Works for 0 to 100 only, because the
  // recovery is capped at 100.
  static void SetMood(PlayerPropertise& p, float mood) {
    p.HappinessLoseInfixAndNoDisplay(1000);
    p.HappinessRecoverAndDontTalk(mood);
  }
  // Same route as SetMood, through the silent health calls: down to the floor of 0, then up to the
  // value wanted.
  static void SetHealth(PlayerPropertise& p, float health) {
    p.HealthLoseAndNoDisplay(1000);
    p.HealthRecoverAndNoTalk(health);
  }

  engine::Runtime rt_;
  PlayerPropertise p_;
};

using Gain = void (PlayerPropertise::*)(float);
using Get = float (PlayerPropertise::*)() const;

TEST_F(PlayerPropertiseTest, StartValues) {
  EXPECT_EQ(p_.GetHappiness(), 100);
  EXPECT_EQ(p_.GetHealth(), 100);
  EXPECT_EQ(p_.GetWisdom(), 50);
  EXPECT_EQ(p_.GetMenmery(), 50);
  EXPECT_EQ(p_.GetImaginary(), 50);
  EXPECT_EQ(p_.GetCharm(), 0);
  EXPECT_EQ(p_.GetCodeSkill(), 0);
  EXPECT_EQ(p_.GetLucky(), 100);
  EXPECT_EQ(p_.GetHappinessStat(), HappinessStat::开心);
  // The daily gains start at 5 × level − 5.
  EXPECT_EQ(p_.WisdomGainEveryday, 0);
  // Level 3 gives 5 × 3 − 5 = 10 for the three daily study gains.
  PlayerPropertise level3(3);
  EXPECT_EQ(level3.WisdomGainEveryday, 10);
  EXPECT_EQ(level3.MemeryGainEveryday, 10);
  EXPECT_EQ(level3.ImaginaryGanEveryday, 10);
}

// Runs each attribute through its silent and its reporting gain, which must add alike and differ
// only in the message. Member pointers let one loop body serve all rows, so a new attribute needs
// only a new row.
TEST_F(PlayerPropertiseTest, GainsInSilentAndReportingForm) {
  struct Case {
    Gain silent;
    Gain talk;
    Get get;
    const char* prefix;
  };
  const Case cases[] = {
      {&PlayerPropertise::GainWisdom, &PlayerPropertise::GainWisdomAndTalk,
       &PlayerPropertise::GetWisdom, "智商+"},
      {&PlayerPropertise::GainCharm, &PlayerPropertise::GainCharmAndTalk,
       &PlayerPropertise::GetCharm, "魅力+"},
      {&PlayerPropertise::GainLucky, &PlayerPropertise::GainLuckyAndTalk,
       &PlayerPropertise::GetLucky, "幸运+"},
      {&PlayerPropertise::GainWillPower, &PlayerPropertise::GainWillPowerAndTalk,
       &PlayerPropertise::GetWillPower, "意志力+"},
      {&PlayerPropertise::GainConstitution, &PlayerPropertise::GainConstitutionAndTalk,
       &PlayerPropertise::GetConstitution, "体质+"},
      {&PlayerPropertise::GainCreativeAbility, &PlayerPropertise::GainCreativeAndTalk,
       &PlayerPropertise::GetCreativeAbility, "创造力+"},
      {&PlayerPropertise::GainFamilyBackGroud, &PlayerPropertise::GainFamilyBackAndTalk,
       &PlayerPropertise::GetFamilyBackGroud, "家庭背景+"},
      {&PlayerPropertise::GainEQ, &PlayerPropertise::GainEQAndTalk, &PlayerPropertise::GetEQ,
       "情商+"},
      {&PlayerPropertise::GainMenmery, &PlayerPropertise::GainMenmeryAndTalk,
       &PlayerPropertise::GetMenmery, "记忆力+"},
      {&PlayerPropertise::GainImaginary, &PlayerPropertise::GainImaginaryAndTalk,
       &PlayerPropertise::GetImaginary, "想象力+"},
      {&PlayerPropertise::GainCodeSkill, &PlayerPropertise::GainCodeSkillAndTalk,
       &PlayerPropertise::GetCodeSkill, "编程+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    PlayerPropertise p;
    // Read instead of written into the table because the attributes start at different values,
    // such as 50 for wisdom, 0 for charm and 100 for luck.
    const float start = (p.*c.get)();
    (p.*c.silent)(3);
    EXPECT_EQ((p.*c.get)(), start + 3);
    EXPECT_TRUE(Pushed().empty());
    // No cap: a gain goes past 100.
    (p.*c.talk)(200);
    (p.*c.talk)(2.5f);
    // 3 + 200 + 2.5 = 205.5 above the start. These amounts are exact in a float, so plain equality
    // is enough here.
    EXPECT_EQ((p.*c.get)(), start + 205.5f);
    // The amount is printed without needless decimals: 200 stays "200" and 2.5 stays "2.5".
    EXPECT_EQ(Pushed(), (std::vector<std::string>{std::string(c.prefix) + "200",
                                                  std::string(c.prefix) + "2.5"}));
  }
}

// The daily gains start at 0 for a default player, so the amounts passed are also the totals
// expected. The texts say "每天", which sets them apart from the one-time gains.
TEST_F(PlayerPropertiseTest, DailyGainRaisesReportTheirIntAmount) {
  p_.WisdomGainEverydayIncreasAndTalk(3);
  p_.ImaginaryGainEverydayIncreaseAndTalk(2);
  EXPECT_EQ(p_.WisdomGainEveryday, 3);
  EXPECT_EQ(p_.ImaginaryGanEveryday, 2);
  EXPECT_EQ(Pushed(), (std::vector<std::string>{"智力每天+3", "想象力每天+2"}));
}

// The value stops at 0 or 100, but the message names the amount passed in. Losing 30 from a health
// of 20 leaves 0 and still reports "健康 -30", not the 20 that were really lost.
TEST_F(PlayerPropertiseTest, HealthAndMoodClampButReportTheAmountAsked) {
  struct Case {
    const char* what;
    bool mood;  // else health
    float start;
    Gain op;
    float amount;
    float expected;
    const char* text;  // "" when silent
  };
  const Case cases[] = {
      {"health lose below 0", false, 20, &PlayerPropertise::HealthLose, 30, 0, "健康 -30"},
      {"health lose exactly 0", false, 20, &PlayerPropertise::HealthLose, 20, 0, "健康 -20"},
      {"health lose", false, 80, &PlayerPropertise::HealthLose, 2.5f, 77.5f, "健康 -2.5"},
      {"health lose silent", false, 20, &PlayerPropertise::HealthLoseAndNoDisplay, 30, 0, ""},
      {"health recover cap", false, 90, &PlayerPropertise::HealthRecover, 30, 100, "健康 +30"},
      {"health recover", false, 50, &PlayerPropertise::HealthRecover, 3, 53, "健康 +3"},
      {"health recover silent", false, 90, &PlayerPropertise::HealthRecoverAndNoTalk, 30, 100, ""},
      {"mood recover cap", true, 90, &PlayerPropertise::HappinessRecover, 30, 100, "心情 +30"},
      {"mood recover silent", true, 90, &PlayerPropertise::HappinessRecoverAndDontTalk, 5, 95, ""},
      {"mood lose", true, 74, &PlayerPropertise::HappinessLoseInfix, 25, 49, "心情 -25"},
      {"mood lose below 0", true, 10, &PlayerPropertise::HappinessLoseInfix, 15, 0, "心情 -15"},
      {"mood lose silent", true, 10, &PlayerPropertise::HappinessLoseInfixAndNoDisplay, 15, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerPropertise p;
    // The silent setters leave the stack empty, so whatever Pushed() returns below comes from the
    // operation under test.
    c.mood ? SetMood(p, c.start) : SetHealth(p, c.start);
    (p.*c.op)(c.amount);
    EXPECT_EQ(c.mood ? p.GetHappiness() : p.GetHealth(), c.expected);
    // A silent row expects no line at all, which differs from a list holding one empty line.
    const std::vector<std::string> expected =
        *c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{};
    EXPECT_EQ(Pushed(), expected);
  }
}

// Two scales are cut from the same mood, and their limits mostly differ. The state changes at 70,
// 50, 30 and 10, the factor at 75, 50 and 25, and each limit belongs to the upper band. So 74.9 is
// still 开心 but already has factor 0.8, and a wisdom of 50 is displayed as 40.
TEST_F(PlayerPropertiseTest, MoodStateAndFactorBands) {
  struct Case {
    float mood;
    HappinessStat stat;
    float factor;
  };
  const Case cases[] = {
      {100, HappinessStat::开心, 1},         {75, HappinessStat::开心, 1},
      {74.9f, HappinessStat::开心, 0.8f},    {70, HappinessStat::开心, 0.8f},
      {69.9f, HappinessStat::不开心, 0.8f},  {50, HappinessStat::不开心, 0.8f},
      {49.9f, HappinessStat::难过, 0.6f},    {30, HappinessStat::难过, 0.6f},
      {29.9f, HappinessStat::很悲伤, 0.6f},  {25, HappinessStat::很悲伤, 0.6f},
      {24.9f, HappinessStat::很悲伤, 0.4f},  {10, HappinessStat::很悲伤, 0.4f},
      {9.9f, HappinessStat::自暴自弃, 0.4f}, {0, HappinessStat::自暴自弃, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mood);
    PlayerPropertise p;
    // Charm and code skill start at 0, where any factor would give 0; they need a value for the
    // display checks to tell the factors apart.
    p.GainCharm(10);
    p.GainCodeSkill(20);
    SetMood(p, c.mood);
    EXPECT_EQ(p.GetHappinessStat(), c.stat);
    EXPECT_FLOAT_EQ(p.GetAttenuationCoefficient(), c.factor);
    EXPECT_FLOAT_EQ(p.GetDisplayWisdom(), 50 * c.factor);
    EXPECT_FLOAT_EQ(p.GetDisplayMenmery(), 50 * c.factor);
    EXPECT_FLOAT_EQ(p.GetDisplayImaginary(), 50 * c.factor);
    EXPECT_FLOAT_EQ(p.GetDisplayCharm(), 10 * c.factor);
    EXPECT_FLOAT_EQ(p.GetDisplayCodeSkill(), 20 * c.factor);
    // The raw values are untouched by the factor.
    EXPECT_EQ(p.GetWisdom(), 50);
  }
}

// A loss of 10 may vary by 30 percent, so every draw has to take between 7 and 13.
TEST_F(PlayerPropertiseTest, RandomMoodLossStaysWithinThirtyPercentAndKeepsTheState) {
  // A fixed seed repeats the same draws on each run, so the check below that both ends of the
  // range were reached cannot fail by chance.
  engine::Random::seed(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 200; ++i) {
    PlayerPropertise p;
    SetMood(p, 75);
    p.HappinessLoseInRandom(10);
    const float taken = 75 - p.GetHappiness();
    // The small tolerance absorbs float rounding, since the loss is recovered by subtracting from
    // 75.
    ASSERT_GE(taken, 7 - 1e-4f);
    ASSERT_LE(taken, 13 + 1e-4f);
    // Records draws near either end; without this, a loss that is the same 10 each time would pass
    // the range checks.
    sawLow = sawLow || taken < 8;
    sawHigh = sawHigh || taken > 12;
    // 75 less up to 13 would be another band; the random loss leaves the state alone.
    EXPECT_EQ(p.GetHappinessStat(), HappinessStat::开心);
    const std::vector<std::string> pushed = Pushed();
    // Stops the test before pushed[0] is read from an empty list.
    ASSERT_EQ(pushed.size(), 1u);
    // The text names the amount taken, cut to its whole part.
    const std::string prefix = "心情 -";
    ASSERT_EQ(pushed[0].rfind(prefix, 0), 0u) << pushed[0];
    const int whole = std::stoi(pushed[0].substr(prefix.size()));
    // Together the two bounds accept only truncation: for a loss of 9.6, 9 passes both, while a
    // rounded 10 breaks the upper bound and 8 the lower one.
    EXPECT_LE(whole, taken + 1e-3f);
    EXPECT_GT(whole, taken - 1);
  }
  EXPECT_TRUE(sawLow && sawHigh);

  PlayerPropertise p;
  SetMood(p, 5);
  // The smallest possible loss is 7, more than the 5 left, so the result is 0 whatever is drawn.
  p.HappinessLoseInRandom(10);
  EXPECT_EQ(p.GetHappiness(), 0);
}

// A day adds the daily fields to their attributes silently. Mood and health stay within 0 to 100
// (98 + 5 gives 100), while wisdom, memory and imagination just add up.
TEST_F(PlayerPropertiseTest, DailyChange) {
  SetMood(p_, 40);
  SetHealth(p_, 98);
  p_.HappinessGainEveryday = 35;
  p_.HealthGainEveryday = 5;
  p_.WisdomGainEveryday = 4;
  p_.MemeryGainEveryday = 3;
  p_.ImaginaryGanEveryday = 2.5f;
  // Charm and code skill have daily fields too, but the day change does not apply them: both are
  // still 0 afterwards.
  p_.CharmGainEveryday = 9;
  p_.CodeSkillGanEveryday = 9;

  p_.PropertiseChangeWithDay();
  EXPECT_EQ(p_.GetHappiness(), 75);
  EXPECT_EQ(p_.GetHappinessStat(), HappinessStat::开心);  // re-derived from 40's 难过
  EXPECT_EQ(p_.GetHealth(), 100);
  EXPECT_EQ(p_.GetWisdom(), 54);
  EXPECT_EQ(p_.GetMenmery(), 53);
  EXPECT_EQ(p_.GetImaginary(), 52.5f);
  EXPECT_EQ(p_.GetCharm(), 0);
  EXPECT_EQ(p_.GetCodeSkill(), 0);
  EXPECT_TRUE(Pushed().empty());

  p_.PropertiseChangeWithDay();
  // 75 + 35 would be 110, so the cap holds mood at 100, while wisdom moves on from 54 to 58.
  EXPECT_EQ(p_.GetHappiness(), 100);
  EXPECT_EQ(p_.GetWisdom(), 58);

  // A negative daily gain never takes mood or health below 0.
  p_.HappinessGainEveryday = -150;
  p_.HealthGainEveryday = -150;
  p_.PropertiseChangeWithDay();
  EXPECT_EQ(p_.GetHappiness(), 0);
  EXPECT_EQ(p_.GetHealth(), 0);
}

// The amounts differ within each group, so two fields written and read in a different order would
// show up as a mismatch.
TEST_F(PlayerPropertiseTest, SavedRecordReadsBackWhole) {
  p_.GainWisdom(1.5f);
  p_.GainCharm(2);
  p_.GainLucky(3);
  p_.GainWillPower(4);
  p_.GainConstitution(5);
  p_.GainCreativeAbility(6);
  p_.GainFamilyBackGroud(7);
  p_.GainEQ(8);
  p_.GainMenmery(9);
  p_.GainImaginary(10);
  p_.GainCodeSkill(11);
  SetHealth(p_, 44);
  SetMood(p_, 12);
  p_.HappinessGainEveryday = 1;
  p_.HealthGainEveryday = 2;
  p_.WisdomGainEveryday = 3;
  p_.CharmGainEveryday = 4;
  p_.MemeryGainEveryday = 5;
  p_.ImaginaryGanEveryday = 6;
  p_.CodeSkillGanEveryday = 7;

  std::stringstream bytes;
  {
    // The archive gets its own scope because cereal promises complete output only once the archive
    // is destroyed; the bytes are read after that.
    cereal::BinaryOutputArchive out(bytes);
    out(p_);
  }
  PlayerPropertise back;
  {
    cereal::BinaryInputArchive in(bytes);
    in(back);
  }
  const Get getters[] = {
      &PlayerPropertise::GetHunger,          &PlayerPropertise::GetStrength,
      &PlayerPropertise::GetHappiness,       &PlayerPropertise::GetHealth,
      &PlayerPropertise::GetWisdom,          &PlayerPropertise::GetCharm,
      &PlayerPropertise::GetLucky,           &PlayerPropertise::GetWillPower,
      &PlayerPropertise::GetConstitution,    &PlayerPropertise::GetCreativeAbility,
      &PlayerPropertise::GetFamilyBackGroud, &PlayerPropertise::GetEQ,
      &PlayerPropertise::GetMenmery,         &PlayerPropertise::GetImaginary,
      &PlayerPropertise::GetCodeSkill};
  for (Get g : getters) EXPECT_EQ((back.*g)(), (p_.*g)());
  // A new object starts at 开心, so 很悲伤, the state for a mood of 12, shows that reading brought the
  // state over as well.
  EXPECT_EQ(back.GetHappinessStat(), HappinessStat::很悲伤);
  EXPECT_EQ(back.HappinessGainEveryday, 1);
  EXPECT_EQ(back.HealthGainEveryday, 2);
  EXPECT_EQ(back.WisdomGainEveryday, 3);
  EXPECT_EQ(back.CharmGainEveryday, 4);
  EXPECT_EQ(back.MemeryGainEveryday, 5);
  EXPECT_EQ(back.ImaginaryGanEveryday, 6);
  EXPECT_EQ(back.CodeSkillGanEveryday, 7);
}

// A world scene with everything the bond effects reach: the player, the calendar, the hub and
// the places.
class DoEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt_.scenes().registerScene("world", [](engine::Scene&) {});
    rt_.scenes().loadNow("world");
    engine::GameObject* go = engine::GameObject::create("Managers");
    go->addComponent<MessageManager>();
    gm_ = go->addComponent<GameManager>();
    timer_ = go->addComponent<Timer>();
    player_ = go->addComponent<Player>();
    go->addComponent<InteractiveManager>()->LoadCosmetic(MakeUp::Start::Load);
    places_ = go->addComponent<PlaceManager>();
    ASSERT_TRUE(GameManager::Instance && Timer::Instance && Player::Instance &&
                InteractiveManager::Instance && PlaceManager::Instance);
    // The effects are measured from a day already begun; the bonus test relies on a maximum of 150
    // action points at this stage.
    timer_->SetActionPointAtBegginning(1);
    engine::Log::startCapture();
  }
  void TearDown() override { engine::Log::stopCapture(); }

  // Everything a bond effect may change, to tell what one did.
  struct State {
    float wisdom, memory, imagination, charm, moodDaily, healthDaily;
    int bonus, maxPoints, efficiency;
    float discount;
    // Counting the queued messages makes silence part of the comparison: an effect that reports
    // anything changes the snapshot.
    size_t pushed;
    // Compares member by member and exactly, so a field added to State is checked without further
    // code, provided Now() fills it.
    bool operator==(const State&) const = default;
  };
  // The values are matched to State's members by position. Several neighbours share a type, so a
  // swapped pair would still compile; keep both lists in the same order.
  State Now() const {
    const PlayerPropertise& p = player_->playerPropertise;
    return {p.GetWisdom(),
            p.GetMenmery(),
            p.GetImaginary(),
            p.GetCharm(),
            p.HappinessGainEveryday,
            p.HealthGainEveryday,
            timer_->GetMaxActionPointAddition(),
            timer_->GetMaxActionPoint(),
            player_->PartTimeJobEffecien,
            places_->行动力减少系数,
            MessageManager::Instance->MessageStack.size()};
  }

  engine::Runtime rt_;
  // The components belong to the "Managers" object in the runtime's scene; the fixture only
  // borrows them.
  GameManager* gm_ = nullptr;
  Timer* timer_ = nullptr;
  Player* player_ = nullptr;
  PlaceManager* places_ = nullptr;
};

// Each row states the one change it expects, and the snapshot shows that nothing else moved with
// it.
TEST_F(DoEffectTest, EachEffectChangesItsOwnValueSilently) {
  struct Case {
    const char* effect;
    // The lambdas capture nothing, so they convert to this plain function pointer and edit the
    // snapshot only, not the game.
    void (*expect)(State&);
  };
  const Case cases[] = {
      {"想象力：5", [](State& s) { s.imagination += 5; }},
      {"记忆力：4", [](State& s) { s.memory += 4; }},
      {"智商：3", [](State& s) { s.wisdom += 3; }},
      {"魅力：2", [](State& s) { s.charm += 2; }},
      {"魅力：-2", [](State& s) { s.charm -= 2; }},
      {"心情每天：2", [](State& s) { s.moodDaily += 2; }},
      {"健康每天：1", [](State& s) { s.healthDaily += 1; }},
      // Only the bonus: today's maximum waits for the next recomputation.
      {"最大行动力：10", [](State& s) { s.bonus += 10; }},
      {"打工收益：15", [](State& s) { s.efficiency += 15; }},
      {"减少场景切换行动力消耗：0.3", [](State& s) { s.discount = 0.3f; }},
      // The third part is the effect's own; it does not break the name or the value.
      {"智商：3：备注", [](State& s) { s.wisdom += 3; }},
      // Effects that reach services kept elsewhere leave this state alone.
      {"排位胜率：5", [](State&) {}},
      {"篮球胜率：5", [](State&) {}},
      {"使用后魅力：4：蜜桃豆沙", [](State&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    engine::Log::startCapture();
    // Taken anew for each row because the effects pile up on the same objects: wisdom is raised by
    // 3 in one row and by another 3 in a later one.
    State expected = Now();
    c.expect(expected);
    gm_->DoEffect(c.effect);
    EXPECT_EQ(Now(), expected);
    EXPECT_FALSE(engine::Log::contains("SomethingWrong"));
  }
}

// The bonus and the maximum are separate values. The effect stores 10 and the maximum stays at 150
// until DeterminMaxActionPoint adds it in, giving 160.
TEST_F(DoEffectTest, TheBonusReachesTheMaximumAtItsNextRecomputation) {
  gm_->DoEffect("最大行动力：10");
  EXPECT_EQ(timer_->GetMaxActionPoint(), 150);
  timer_->DeterminMaxActionPoint();
  EXPECT_EQ(timer_->GetMaxActionPoint(), 160);
}

// The higher discount is kept: after 0.3, a value of 0.1 changes nothing. Adding them would give
// 0.4, and taking the latest would give 0.1.
TEST_F(DoEffectTest, TheTravelDiscountOnlyRises) {
  gm_->DoEffect("减少场景切换行动力消耗：0.3");
  gm_->DoEffect("减少场景切换行动力消耗：0.1");
  EXPECT_FLOAT_EQ(places_->行动力减少系数, 0.3f);
}

// No row may change the state; the log tells the three reasons apart. A deliberate "no effect" is
// silent, the book chance logs "还没做" with or without a value, and an unknown name or unusable
// value logs "SomethingWrong". Wisdom refuses 2.5 as it refuses a word, although the travel
// discount accepts fractions, and "使用后魅力" is refused without its third part.
TEST_F(DoEffectTest, EffectsThatDoNothing) {
  struct Case {
    const char* effect;
    const char* logged;  // nullptr: nothing at all is logged
  };
  const Case cases[] = {
      {"无", nullptr},
      {"null", nullptr},
      {"无：0", nullptr},
      {"找到好书概率：0.2", "还没做"},
      {"找到好书概率", "还没做"},
      {"不存在的效果：3", "SomethingWrong"},
      {"", "SomethingWrong"},
      {"智商", "SomethingWrong"},
      {"智商：很多", "SomethingWrong"},
      {"智商：2.5", "SomethingWrong"},
      {"减少场景切换行动力消耗：快", "SomethingWrong"},
      {"使用后魅力：10", "SomethingWrong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    // Restarts the log for this row, so a line left by an earlier effect cannot satisfy or spoil
    // the checks below.
    engine::Log::startCapture();
    const State before = Now();
    gm_->DoEffect(c.effect);
    EXPECT_EQ(Now(), before);
    if (c.logged) {
      EXPECT_TRUE(engine::Log::contains(c.logged));
    } else {
      EXPECT_TRUE(engine::Log::captured().empty());
    }
    // Rows expecting silence or "还没做" must not be reported as errors too. The conversion to
    // std::string compares the text; comparing the two pointers would not.
    if (!c.logged || std::string(c.logged) != "SomethingWrong")
      EXPECT_FALSE(engine::Log::contains("SomethingWrong"));
  }
}

}  // namespace
}  // namespace game
