// The activities named characters offer: each handler's refusals and a success, with the exact
// changes to money, action points, favour, attributes and the day's markers, and the line said.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/item_world.h"
#include "engine/Random.h"
#include "phone/RankedGame.h"

namespace game::testing {
namespace {

// Checks activities of characters by playing them in a new game that holds one person, already
// being spoken to. The fixture sets known money, action points, mood and health. A table row may
// then alter that state, after which its option is paid for and handled as a click would do it,
// and the differences in money and points, the resulting favour and the line logged under the
// person's name are compared. Rows share nothing but the fixture, since a new game is begun before
// each. Two further tests close the talk before the handler starts and while its cover is still
// up.
class ActivitiesTest : public ActivityWorld {
 public:
  // For the rows' own steps.
  using ActivityWorld::me;
  using ActivityWorld::set;
  using PeopleWorld::the;
  using RunWorld::characters;
  using RunWorld::hub;
  using RunWorld::player;
  using RunWorld::timer;

 protected:
  // Serves as the person's name, the option's label and the speaker looked for in the log, so the
  // three agree.
  static constexpr const char* kWho = "阿宅";
  // Starting values that leave room for every gain and loss.
  static constexpr int kMoney = 500, kPoints = 100;
  static constexpr float kMood = 50, kHealth = 50;

  // Order matters here: the new game comes first, because it replaces the people, and the talk
  // comes before the log is emptied.
  void begin(int favour) {
    rt.scenes().loadNow("world");
    startWith({person(kWho, favour, CharacterSex::Male)});
    // Gains the difference, so the result is 500 whatever the new game gave; a richer start gives
    // a negative gain.
    player->GainMoney(kMoney - player->GetMoney());
    timer->SetActionPoint(kPoints);
    set(&PlayerPropertise::GetHappiness, &PlayerPropertise::HappinessRecoverAndDontTalk, kMood);
    me().HealthLoseAndNoDisplay(me().GetHealth() - kHealth);
    // The handlers act on the person being spoken to; without this talk they give the option back,
    // as WithNoOneSpokenToAHandlerGivesTheOptionBack shows.
    dialogue->TalkWithCharacter(the(kWho), {});
    clearMessageLayer();
    // Restarts the log capture, so that a line logged by the opening talk cannot satisfy a row's
    // expected line.
    forget();
  }
  int favour() { return the(kWho).relationshipAndFavorite.GetFavoriteDegree(); }
  // Seeds the random source so that the next uniform value satisfies `wanted`.
  static void nextValue(const std::function<bool(float)>& wanted) {
    // Tries seeds 1, 2, 3 and so on. There is no upper limit, so a condition no value can meet
    // would loop for ever.
    for (uint64_t s = 1;; ++s) {
      engine::Random::seed(s);
      if (wanted(engine::Random::value())) {
        // The trial draw used up the value, so the same seed is set again and the next caller
        // receives it. Call this last in a preparation: a draw made in between would take the
        // value meant for the handler.
        engine::Random::seed(s);
        return;
      }
    }
  }
};

// One activity played from one starting state. The money and points are differences, while
// favourAfter is the favour itself. A refusal that returns the costs therefore shows as 0 and 0,
// and a paid activity without other effects on them as -10 and -20.
struct Row {
  const char* name;
  const char* activity;
  int favourBefore;
  // Runs after begin and before the amounts are noted; may be null, as may check.
  std::function<void(ActivitiesTest&)> prepare;
  // Whether the line comes only after the cover of a long action.
  bool covered;
  int money;   // the change of money, the option's 10 included
  int points;  // the same for the action points, its 20 included
  int favourAfter;
  std::string line;  // said by the person, or under the option's name
  std::function<void(ActivitiesTest&)> check;
};

class ActivityRows : public ActivitiesTest {
 protected:
  void run(const Row& r) {
    SCOPED_TRACE(r.name);
    begin(r.favourBefore);
    if (r.prepare) r.prepare(*this);
    // Noted after prepare, so what a row sets up is not counted as a change, and before the costs
    // are taken, so those are.
    const int money = player->GetMoney(), points = timer->GetActionPoint();
    // The kind must be Character: Option defaults to Item, which choose would send to
    // DoItemActivity.
    const OptionInfo o = Option(r.activity, kWho, NpcLabelType::Character);
    // A failed assertion inside choose leaves only choose, so the expectations below would still
    // run and report as well.
    choose(o);
    if (r.covered) {
      // At 1.2 seconds the line must still be unsaid; the further 0.5 brings the total to 1.7, the
      // time chooseAndWait allows for a cover.
      stepSeconds(1.2f);
      EXPECT_FALSE(said(kWho, r.line)) << "not before the cover ends";
      stepSeconds(0.5f);
    }
    EXPECT_EQ(player->GetMoney() - money, r.money);
    EXPECT_EQ(timer->GetActionPoint() - points, r.points);
    EXPECT_EQ(favour(), r.favourAfter);
    EXPECT_TRUE(said(kWho, r.line)) << r.line;
    if (r.check) r.check(*this);
  }
  float moodChange() { return me().GetHappiness() - kMood; }
  float healthChange() { return me().GetHealth() - kHealth; }
};

TEST_F(ActivityRows, TheRankedGameAndTheTalks) {
  // Several rows stand in pairs around a condition. The duo game ends with 60 win points from the
  // new game's own record, but starting with 50 it brings a promotion and 8 mood. The invitation
  // is refused with its costs returned at one rank and accepted at the next. Talking games gives
  // 10 favour at 30 and none at 51.
  const Row rows[] = {
      {"a duo game that promotes nobody", "开黑双排", 30, nullptr, true, -10, -20, 40,
       "不错不错，咱两开黑",
       [](ActivitiesTest& t) {
         EXPECT_EQ(t.hub->rankedGame.WinPoint, 60);
         EXPECT_FLOAT_EQ(t.me().GetHealth(), kHealth - 3);
         EXPECT_FLOAT_EQ(t.me().GetHappiness(), kMood);
       }},
      {"a duo game that promotes", "开黑双排", 30,
       [](ActivitiesTest& t) { t.hub->rankedGame.WinPoint = 50; }, true, -10, -20, 40,
       "哈哈，果然在下和皮皮桑",
       [](ActivitiesTest& t) {
         EXPECT_EQ(t.hub->rankedGame.lolRank, LOLRank::稳健白银);
         EXPECT_FLOAT_EQ(t.me().GetHappiness(), kMood + 8);
       }},
      {"a duo invitation at rank 5", "邀请双排", 30,
       [](ActivitiesTest& t) { t.hub->rankedGame.lolRank = LOLRank::乱秀钻石; }, false, 0, 0, 30,
       "啊。。要和我双排嘛？？", nullptr},
      {"a duo invitation at rank 6", "邀请双排", 30,
       [](ActivitiesTest& t) { t.hub->rankedGame.lolRank = LOLRank::非凡大师; }, false, -10, -20,
       45, "", [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHappiness(), kMood + 4); }},
      {"talking games", "讨论游戏", 30, nullptr, true, -10, -20, 40, "你应该这样出装",
       [](ActivitiesTest& t) { EXPECT_EQ(t.hub->rankedGame.WinRate, 33); }},
      {"talking games past 50", "讨论游戏", 51, nullptr, true, -10, -20, 51, "你应该这样出装",
       nullptr},
      {"photography", "聊摄影", 30, nullptr, true, -10, -20, 40, "男生应该都学一点摄影", nullptr},
      {"her photography", "菲菲聊摄影", 30, nullptr, false, -10, -20, 33, "", nullptr},
      {"gossip", "聊八卦", 30, nullptr, false, -10, -20, 33, "",
       [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHappiness(), kMood + 1); }},
  };
  for (const Row& r : rows) run(r);
}

TEST_F(ActivityRows, BooksStudyAndArt) {
  // The book tip fixes the edge of its favour gain: 50 still rises to 60, while 51 stays at 51.
  const Row rows[] = {
      {"a book tip at 50", "推荐好书", 50, nullptr, false, -10, -20, 60, "",
       [](ActivitiesTest& t) { EXPECT_EQ(t.hub->library.FindGoodBookRate, 5); }},
      {"a book tip at 51", "推荐好书", 51, nullptr, false, -10, -20, 51, "", nullptr},
      {"talking books", "聊书的话题", 30, nullptr, true, -10, -20, 40, "",
       [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHappiness(), kMood + 5); }},
      {"a hard problem", "请教难题", 30, nullptr, false, -10, -20, 38, "", nullptr},
      {"looking at a painting", "欣赏画作", 30, nullptr, false, -10, -20, 33, "", nullptr},
  };
  for (const Row& r : rows) run(r);
}

TEST_F(ActivityRows, GiftsDrinksAndSweetsByLevel) {
  // Puts the day's marker in directly, so a refusal can be tested without buying a first drink.
  const auto drank = [](ActivitiesTest&) { GlobalMemery::OneDayMemeryStr.push_back("喝过了"); };
  const auto dessert = [](ActivitiesTest&) {
    GlobalMemery::OneDayMemeryStr.push_back("吃过甜点了");
  };
  // Builds a check for one marker; the inner lambda keeps its own copy of the pointer, which here
  // points to a string literal.
  const auto marked = [](const char* m) {
    return [m](ActivitiesTest&) { EXPECT_TRUE(GlobalMemery::OneDayMemeryContains(m)); };
  };
  // Points include what the purchase restores. Coffee ends 30 up after costing 20, so it gives 50.
  // The tiramisu row starts from 60 points: 60 - 20 + 80 = 120, a change of 60. For the wine,
  // charm 99.9 is refused and 100 is enough.
  const Row rows[] = {
      {"wine with too little charm", "请喝酒", 20,
       [](ActivitiesTest& t) {
         t.set(&PlayerPropertise::GetCharm, &PlayerPropertise::GainCharm, 99.9f);
       },
       false, 0, 0, 20, "（请魅力大于100后再来）", nullptr},
      {"wine at 20 becomes a friend's line", "请喝酒", 20,
       [](ActivitiesTest& t) {
         t.set(&PlayerPropertise::GetCharm, &PlayerPropertise::GainCharm, 100);
       },
       false, -10, -20, 30, "看你又高又帅的", nullptr},
      {"a drink for a stranger", "请喝饮料", 10, nullptr, false, -10, -20, 15, "嘛，我们不熟",
       nullptr},
      {"a drink for a friend", "请喝饮料", 30, nullptr, false, -10, -20, 40, "正好我渴死了",
       nullptr},
      {"coffee", "买杯咖啡", 30, nullptr, false, -10, 30, 35, "又是你来买咖啡呢", marked("喝过了")},
      {"coffee after a drink", "买杯咖啡", 30, drank, false, 0, 0, 30,
       "你今天已经喝过了其它饮料了呢", nullptr},
      {"a cream puff", "草莓泡芙", 30, nullptr, false, -10, 30, 35, "小胡桑，下次还要来哦。",
       [](ActivitiesTest& t) {
         EXPECT_FLOAT_EQ(t.me().GetHappiness(), kMood + 3);
         EXPECT_TRUE(GlobalMemery::OneDayMemeryContains("吃过甜点了"));
       }},
      {"a second dessert", "提拉米苏", 30, dessert, false, 0, 0, 30, "每人限购一份甜点啦", nullptr},
      {"a tiramisu", "提拉米苏", 30, [](ActivitiesTest& t) { t.timer->SetActionPoint(60); }, false,
       -10, 60, 35, "",
       [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHappiness(), kMood + 5); }},
  };
  for (const Row& r : rows) run(r);
}

TEST_F(ActivityRows, FlowersAreFreeForALoverAndSometimesForOthers) {
  // A lover's flowers return the 10 money but keep the 20 action points, and the favour stays at
  // 80.
  const Row lover = {"flowers for a lover",
                     "买束花",
                     80,
                     [](ActivitiesTest& t) { t.the(kWho).relationshipAndFavorite.BecomeLover(); },
                     false,
                     0,
                     -20,
                     80,
                     "我的小可爱",
                     [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHappiness(), kMood + 4); }};
  run(lover);
  // Otherwise favour +5 (paid) or +10 (given): the money goes with the favour.
  for (int i = 0; i < 12; ++i) {
    // Begins anew on each pass, because the checks below count from favour 30 and the full
    // starting money.
    begin(30);
    choose(Option("买束花", kWho, NpcLabelType::Character));
    const int paid = kMoney - player->GetMoney();
    // The outcome is left to chance, so either pair is accepted, but a mixture such as favour 35
    // with nothing paid fails. The loop does not require both outcomes to turn up.
    EXPECT_TRUE((favour() == 35 && paid == 10) || (favour() == 40 && paid == 0))
        << favour() << " " << paid;
  }
}

TEST_F(ActivityRows, SportHasItsGatesAndItsConsolation) {
  // The gates are tested on both sides: health 84 against 85, favour 24 against 25. Both refusals
  // return the costs yet still add 5 favour. Losing a negative amount raises health, so 50 - 84 =
  // -34 brings it to 84. The friend stack was emptied by startWith, so its three entries were
  // added since.
  const Row rows[] = {
      {"baseball at health 84", "学棒球", 30,
       [](ActivitiesTest& t) { t.me().HealthLoseAndNoDisplay(t.me().GetHealth() - 84); }, false, 0,
       0, 35, "等你健康大于八十五我再教你练习", nullptr},
      {"baseball at health 85", "学棒球", 30,
       [](ActivitiesTest& t) { t.me().HealthRecoverAndNoTalk(85 - t.me().GetHealth()); }, true, -10,
       -20, 40, "", [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHealth(), 88); }},
      {"a run at favour 24", "约跑", 24, nullptr, false, 0, 0, 29, "我们并没有那么熟吧",
       [](ActivitiesTest& t) { EXPECT_EQ(t.characters->BecomeFriendStack.size(), 3u); }},
      {"a run at favour 25", "约跑", 25, nullptr, true, -10, -20, 35, "",
       [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHealth(), kHealth + 7); }},
  };
  for (const Row& r : rows) run(r);
}

TEST_F(ActivityRows, TheBasketballDuelGoesByTheDrawTheRateAndTheMoneyInHand) {
  // Adds the option's 10 on top, so that m is what the person finds in hand: money(150) sets 160,
  // and 150 is left once the cost is taken.
  const auto money = [](int m) {
    return [m](ActivitiesTest& t) { t.player->GainMoney(m + 10 - t.player->GetMoney()); };
  };
  // Accepts values from lo up to but not including hi.
  const auto draw = [](float lo, float hi) {
    return
        [lo, hi](ActivitiesTest&) { nextValue([lo, hi](float v) { return v >= lo && v < hi; }); };
  };
  // Runs a before b; the draw is passed as b so that its seeding is the last step.
  const auto both = [](auto a, auto b) {
    return [a, b](ActivitiesTest& t) {
      a(t);
      b(t);
    };
  };
  // The stake is 100: a win gives 100 - 10 = 90 and a loss -100 - 10 = -110. With exactly 100 in
  // hand the loser keeps the stake, paying only the 10, and gains no favour. The two losses with
  // 150 differ in the draw alone, and the higher one leaves the rate at 50 instead of 40.
  const Row rows[] = {
      {"a win at 0.39", "篮球Solo", 30, draw(0.38f, 0.39f), true, 90, -20, 40, "", nullptr},
      {"a loss at 0.5 with 150", "篮球Solo", 30, both(money(150), draw(0.5f, 0.51f)), true, -110,
       -20, 40, "", [](ActivitiesTest& t) { EXPECT_EQ(t.hub->Get篮球赛胜率(), 40); }},
      {"a loss at 0.85 that teaches", "篮球Solo", 30, both(money(150), draw(0.85f, 0.86f)), true,
       -110, -20, 40, "小子，虽然你输给了我，但是你挺有潜力。",
       [](ActivitiesTest& t) { EXPECT_EQ(t.hub->Get篮球赛胜率(), 50); }},
      {"a loss with exactly 100", "篮球Solo", 30, both(money(100), draw(0.9f, 0.95f)), true, -10,
       -20, 30, "没钱你还来",
       [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHealth(), kHealth + 3); }},
  };
  for (const Row& r : rows) run(r);
}

TEST_F(ActivityRows, MealsAndDrinksOfNamelessSellersAreOnceADayAndARefusalGivesBack) {
  const auto ate = [](ActivitiesTest&) { GlobalMemery::OneDayMemeryStr.push_back("吃过了"); };
  const auto drank = [](ActivitiesTest&) { GlobalMemery::OneDayMemeryStr.push_back("喝过了"); };
  // Favour stays at 30 throughout. The big meal follows a plain one that set the day's marker, so
  // these rows also depend on begin clearing the day's memory.
  const Row rows[] = {
      {"a plain meal", "一荤一素", 30, nullptr, false, -10, 10, 30, "",
       [](ActivitiesTest&) { EXPECT_TRUE(GlobalMemery::OneDayMemeryContains("吃过了")); }},
      {"a big meal", "两荤两素", 30, nullptr, false, -10, 30, 30, "", nullptr},
      {"a second meal", "两荤两素", 30, ate, false, 0, 0, 30, "今天你都吃过了", nullptr},
      {"a cola", "买可乐", 30, nullptr, false, -10, -20, 30, "",
       [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHealth(), kHealth - 1); }},
      {"a cola after a drink", "买可乐", 30, drank, false, 0, 0, 30, "你不渴买什么饮料啊", nullptr},
      {"a mung-bean drink", "买绿豆沙", 30, nullptr, false, -10, -20, 30, "",
       [](ActivitiesTest& t) { EXPECT_FLOAT_EQ(t.me().GetHappiness(), kMood + 3); }},
  };
  for (const Row& r : rows) run(r);
}

TEST_F(ActivitiesTest, WithNoOneSpokenToAHandlerGivesTheOptionBack) {
  begin(30);
  dialogue->CloseDialogue();
  stepSeconds(0.5f);
  const int money = player->GetMoney();
  // The costs are really taken here before the handler runs, so equal amounts below mean that they
  // were given back.
  choose(Option("请教难题", kWho, NpcLabelType::Character));
  EXPECT_EQ(player->GetMoney(), money);
  EXPECT_EQ(timer->GetActionPoint(), kPoints);
  EXPECT_EQ(favour(), 30);
}

TEST_F(ActivitiesTest, TalkingBooksEndsQuietlyWhenTheTalkIsOverBeforeTheCover) {
  begin(30);
  choose(Option("聊书的话题", kWho, NpcLabelType::Character));
  // The talk ends after the costs are taken but before the cover does, so the handler's delayed
  // part finds nobody. The 1.8 seconds below reach past the cover's end; without them the
  // unchanged favour would prove nothing.
  dialogue->CloseDialogue();
  stepSeconds(1.8f);
  EXPECT_EQ(favour(), 30);
  EXPECT_TRUE(engine::Log::contains("no one is spoken to any more"));
}

}  // namespace
}  // namespace game::testing
