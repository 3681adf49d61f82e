// The first world's library: the slacker and the top student, the reading club, browsing the
// shelves, taking a book and reading it at a seat, and the library job.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/item_world.h"
#include "engine/Random.h"

namespace game::testing {
namespace {

// Each test starts from 100 action points and a mood of 50, so expected values can be written as
// differences from kPoints and kMood.
class LibraryTest : public ActivityWorld {
 protected:
  static constexpr int kPoints = 100;
  static constexpr float kMood = 50;
  void SetUp() override {
    ActivityWorld::SetUp();
    begin();
  }
  // Also called between the cases of a table. The talk counters are static and outlive the scene,
  // so they are set to zero by hand; otherwise the eleventh talk would come too early in a later
  // case.
  void begin() {
    rt.scenes().loadNow("world");
    startWith({person("啊聪", 30)});
    GlobalMemery::TalkWithXuezha = 0;
    GlobalMemery::TalkWithXueba = 0;
    timer->SetActionPoint(kPoints);
    set(&PlayerPropertise::GetHappiness, &PlayerPropertise::HappinessRecoverAndDontTalk, kMood);
    forget();
  }
  // Seeds the random source so that `draw`, made next, comes out as wanted.
  static void seedSoThat(const std::function<bool()>& draw) {
    // Tries seeds from 1 upwards. Testing a seed uses up its first numbers, so the seed is set
    // again before returning and the code under test gets the same draw. A draw that cannot come
    // true would loop forever, and anything else that draws in between would spoil the result.
    for (uint64_t s = 1;; ++s) {
      engine::Random::seed(s);
      if (draw()) {
        engine::Random::seed(s);
        return;
      }
    }
  }
  int money() const { return player->GetMoney(); }
};

TEST_F(LibraryTest, TheSlackerTalksGamesThreeTimesADayAndNotWithSomeoneWhoKnowsBetter) {
  for (int i = 0; i < 3; ++i) choose(Option("讨论游戏", "学渣"));
  EXPECT_EQ(GlobalMemery::学渣讨论游戏次数, 3);
  const int before = money();
  choose(Option("讨论游戏", "学渣"));
  EXPECT_EQ(money(), before) << "given back";
  // Three talks at 20 points each; the fourth was refunded, so 60 are gone and not 80.
  EXPECT_EQ(timer->GetActionPoint(), kPoints - 60);
  EXPECT_TRUE(said("学渣", "今天咱们不是聊过很多了嘛"));
  GlobalMemery::DayGone();
  forget();
  choose(Option("讨论游戏", "学渣"));
  // The count starts again with the new day, so this talk is the first.
  EXPECT_EQ(GlobalMemery::学渣讨论游戏次数, 1);
  EXPECT_FALSE(said("学渣", "今天咱们不是聊过很多了嘛"));

  // At a win rate of 50 he has nothing left to teach. The count staying at 1 shows that this
  // refusal is not counted as a talk.
  hub->rankedGame.WinRate = 50;
  choose(Option("讨论游戏", "学渣"));
  EXPECT_TRUE(said("学渣", "我已经没有可以教你的了"));
  EXPECT_EQ(GlobalMemery::学渣讨论游戏次数, 1);
}

TEST_F(LibraryTest, TheEleventhTalkGetsThroughAndLaterOnesAreGivenBack) {
  struct Case {
    const char* activity;
    const char* who;
    // A pointer to the static counter, so one loop can check both talks.
    int* talks;
    const char* breakthrough;
    const char* refusal;
    std::function<float(LibraryTest&)> reward;
    float rewardGain;
  };
  const Case cases[] = {
      {"劝说", "学渣", &GlobalMemery::TalkWithXuezha, "确实还是应该好好学习", "不用再劝我了",
       [](LibraryTest& t) { return t.me().GetHappiness(); }, 25},
      {"膜拜", "学霸", &GlobalMemery::TalkWithXueba, "其实我也只是一个喜欢看书的普通人",
       "与其来膜拜我", [](LibraryTest& t) { return t.me().WisdomGainEveryday; }, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.activity);
    begin();
    // Ten talks at no money and 1 point each, cheap enough for the 100 points to last to the
    // eleventh.
    for (int i = 0; i < 10; ++i) choose(Option(c.activity, c.who, NpcLabelType::Nobody, 0, 1));
    EXPECT_FALSE(said(c.who, c.breakthrough));
    const float before = c.reward(*this);
    choose(Option(c.activity, c.who, NpcLabelType::Nobody, 0, 1));
    EXPECT_TRUE(said(c.who, c.breakthrough));
    EXPECT_FLOAT_EQ(c.reward(*this), before + c.rewardGain);
    EXPECT_EQ(*c.talks, 11);
    const int points = timer->GetActionPoint(), cash = money();
    // The twelfth talk uses the default price instead, so that a missing refund would show in both
    // money and points. The counter stops at 11.
    choose(Option(c.activity, c.who));
    EXPECT_TRUE(said(c.who, c.refusal));
    EXPECT_EQ(timer->GetActionPoint(), points);
    EXPECT_EQ(money(), cash);
    EXPECT_EQ(*c.talks, 11);
  }
}

TEST_F(LibraryTest, TheTopStudentHelpsFrom2500WisdomOnceADay) {
  set(&PlayerPropertise::GetWisdom, &PlayerPropertise::GainWisdom, 2499.9f);
  // Wisdom is tried at 2499.9 and then at 2500, so the limit itself is enough. The first refusal
  // gives the points back and leaves no marker that would block the second attempt.
  const float memory = me().GetMenmery();
  choose(Option("请教", "学霸"));
  EXPECT_TRUE(said("学霸", "你的智商太低了"));
  EXPECT_EQ(timer->GetActionPoint(), kPoints);
  set(&PlayerPropertise::GetWisdom, &PlayerPropertise::GainWisdom, 2500);
  choose(Option("请教", "学霸"));
  EXPECT_FLOAT_EQ(me().GetMenmery(), memory + 100);
  EXPECT_TRUE(GlobalMemery::OneDayMemeryContains("与学霸请教问题"));
  choose(Option("请教", "学霸"));
  EXPECT_TRUE(said("学霸", "今天不是给你解答过疑惑了嘛"));
  EXPECT_FLOAT_EQ(me().GetMenmery(), memory + 100);
}

TEST_F(LibraryTest, TheReadingClubIsOnceADayEvenRightAfterItsCover) {
  // The three attributes are added up, so the check holds however the 200 is divided among them.
  const float sum = me().GetWisdom() + me().GetImaginary() + me().GetMenmery();
  chooseAndWait(Option("参加读书会", "读书会"));
  EXPECT_FLOAT_EQ(me().GetWisdom() + me().GetImaginary() + me().GetMenmery(), sum + 200);
  EXPECT_TRUE(iSaid("这次读"));
  choose(Option("参加读书会", "读书会"));
  EXPECT_TRUE(iSaid("读书会快要结束了"));
  // Two visits were chosen and one is paid for. The second comes straight after the cover ends, so
  // the first must have left its mark by then.
  EXPECT_EQ(timer->GetActionPoint(), kPoints - 20);
}

TEST_F(LibraryTest, BrowsingAShelfGivesOneLevelsGainsAndCountsTheBorrowing) {
  struct Case {
    const char* shelf;
    float (PlayerPropertise::*attribute)() const;
    float PlayerPropertise::*daily;  // null when the shelf raises none
    int ordinary, good, veryGood;
  };
  const Case cases[] = {
      {"找科普读物", &PlayerPropertise::GetWisdom, &PlayerPropertise::WisdomGainEveryday, 20, 35,
       50},
      {"找文学艺术", &PlayerPropertise::GetImaginary, &PlayerPropertise::ImaginaryGanEveryday, 20,
       35, 50},
      {"找古籍经典", &PlayerPropertise::GetMenmery, nullptr, 20, 40, 60},
  };
  int total = 0;
  for (const Case& c : cases)
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(c.shelf);
      const float before = (me().*c.attribute)();
      const float daily = c.daily ? me().*c.daily : 0;
      // The option is free, so money and points do not run out over the 24 visits.
      chooseAndWait(Option(c.shelf, "书架", NpcLabelType::Item, 0, 0));
      // Adding a half rounds to the nearest whole number; a float difference of 34.999 would
      // otherwise be cut to 34 and match no level.
      const int gain = static_cast<int>((me().*c.attribute)() - before + 0.5f);
      EXPECT_TRUE(gain == c.ordinary || gain == c.good || gain == c.veryGood) << gain;
      if (c.daily)
        EXPECT_FLOAT_EQ(me().*c.daily - daily, gain == c.veryGood ? 2 : gain == c.good ? 1 : 0);
      // The total runs on over the three shelves and reaches 24, while the counts below are kept
      // for each kind.
      EXPECT_EQ(hub->library.borrowHistory.GetTotalBorrowNum(), ++total);
      clearMessageLayer();
    }
  EXPECT_EQ(hub->library.borrowHistory.PopularScienceBorrowNum, 8);
  EXPECT_EQ(hub->library.borrowHistory.ArtsBorrowNum, 8);
  EXPECT_EQ(hub->library.borrowHistory.ClassicsBorrowNum, 8);
  EXPECT_EQ(hub->library.readingTitle, ReadingTitle::识字知书);
}

TEST_F(LibraryTest, ABookTakenIsInHandUntilATripAndChangingItSaysSo) {
  choose(Option("拿科幻作品", "科幻书架"));
  const std::string first = GlobalMemery::CurrentSelectBook;
  // The shelf picks one of three titles by chance, so the test keeps the title it got and looks
  // for that one in the line.
  EXPECT_TRUE(first == "月寻" || first == "2001年：太空漫游" || first == "三体") << first;
  EXPECT_TRUE(iSaid("《" + first + "》"));
  EXPECT_FALSE(iSaid("换一本书吗"));
  EXPECT_EQ(timer->GetActionPoint(), kPoints - 20) << "nothing comes back";
  choose(Option("拿数学书", "数学书架"));
  EXPECT_TRUE(iSaid("换一本书吗，也行。；"));

  GlobalMemery::ClearCurrentBook();  // what every trip does
  forget();
  // Read after the two books were paid for, so it isolates the price of the seat.
  const int cash = money();
  choose(Option("读手上的书", "自习座位"));
  EXPECT_TRUE(iSaid("现在手上什么书都没拿到呢"));
  // Two books took 20 points each, leaving 60. The seat's 20 were taken and returned, while its 10
  // money stay spent.
  EXPECT_EQ(timer->GetActionPoint(), kPoints - 40) << "the action points come back";
  EXPECT_EQ(money(), cash - 10) << "the seat's price does not";
}

TEST_F(LibraryTest, EachTitleReadGivesItsQuietOrItsEventOutcome) {
  using Get = float (PlayerPropertise::*)() const;
  struct Change {
    Get attribute;
    float by;
  };
  const Get wisdom = &PlayerPropertise::GetWisdom, mood = &PlayerPropertise::GetHappiness,
            imagination = &PlayerPropertise::GetImaginary, memory = &PlayerPropertise::GetMenmery,
            creativity = &PlayerPropertise::GetCreativeAbility, charm = &PlayerPropertise::GetCharm,
            health = &PlayerPropertise::GetHealth;
  struct Case {
    const char* title;
    std::vector<Change> quiet, event;
    int eventPoints;  // the change of action points after the event, the option's 20 included
  };
  // The points column is net of the option's 20: 几何原本 gives 30 back with its event, hence 10, and
  // 2001年：太空漫游 takes 20 more, hence -40. An empty list of changes leaves just the points to be
  // checked.
  const Case cases[] = {
      {"五年高考三年模拟", {{wisdom, 25}, {mood, -3}}, {{wisdom, 25}, {mood, 5}}, -20},
      {"几何原本", {{wisdom, 40}, {mood, -3}}, {}, 10},
      {"自然哲学的数学原理", {{wisdom, 60}, {mood, -3}}, {{wisdom, 100}}, -20},
      {"漫画技法", {{imagination, 25}}, {{imagination, 50}}, -20},
      {"印象派画集", {{imagination, 40}}, {{imagination, 40}, {memory, 20}, {mood, 3}}, -20},
      {"国画鉴赏", {{imagination, 60}}, {{imagination, 100}, {mood, 5}}, -20},
      {"月寻", {{creativity, 25}}, {{creativity, 25}, {charm, 5}}, -20},
      {"2001年：太空漫游", {{creativity, 40}}, {{creativity, 100}}, -40},
      {"三体", {{creativity, 60}}, {{creativity, 100}, {wisdom, 40}}, -20},
      {"网文天下", {{mood, 4}}, {{mood, 4}}, -20},
      {"故事会", {{mood, 6}}, {{mood, 6}}, -20},
      {"花花公子", {{mood, 8}, {health, -2}}, {{mood, 8}, {health, -2}}, -20},
  };
  for (const Case& c : cases)
    for (bool event : {false, true}) {
      SCOPED_TRACE(std::string(c.title) + (event ? " with its event" : " quietly"));
      begin();
      characters->CharacterList = {person("啊聪", 30)};
      // Brings health to 50 whatever it was, so that the rows which lose 2 start from a known
      // value.
      me().HealthLoseAndNoDisplay(me().GetHealth() - 50);
      GlobalMemery::CurrentSelectBook = c.title;
      const auto& changes = event ? c.event : c.quiet;
      std::vector<float> before;
      for (const Change& ch : changes) before.push_back((me().*ch.attribute)());
      // Reading has its event when the draw from range(0, 4) is 3. Seeding comes last before the
      // choice, so that draws made while setting up the world cannot shift the sequence.
      seedSoThat([event] { return (engine::Random::range(0, 4) == 3) == event; });
      chooseAndWait(Option("读手上的书", "自习座位", NpcLabelType::Item, 0, 20));
      for (std::size_t i = 0; i < changes.size(); ++i)
        EXPECT_FLOAT_EQ((me().*changes[i].attribute)() - before[i], changes[i].by) << i;
      EXPECT_EQ(timer->GetActionPoint() - kPoints, event ? c.eventPoints : -20);
      EXPECT_EQ(GlobalMemery::CurrentSelectBook, c.title) << "reading leaves the book in hand";
    }
}

TEST_F(LibraryTest, AStrangeBookInHandIsLoggedAndNothingComesBack) {
  GlobalMemery::CurrentSelectBook = "不存在的书";
  chooseAndWait(Option("读手上的书", "自习座位"));
  EXPECT_TRUE(engine::Log::contains("SomethingWrong"));
  // A title that matches no entry is not a refusal: the 20 points stay spent, unlike with empty
  // hands, where they are returned.
  EXPECT_EQ(timer->GetActionPoint(), kPoints - 20);
}

TEST_F(LibraryTest, TheLibraryJobPaysAfterTheCoverAndTheRulesCardIsRead) {
  const int cash = money();
  chooseAndWait(Option("图书馆兼职", "图书管理员", NpcLabelType::Nobody, 0, 40));
  // The pay is checked as a lower bound. The option itself costs no money, so nothing has to be
  // added back.
  EXPECT_GE(money() - cash, 160);
  EXPECT_FLOAT_EQ(me().GetHappiness(), kMood - 3);
  EXPECT_TRUE(said("图书管理员", "谢谢你今天的帮忙"));
  choose(Option("读图书馆守则", "图书馆守则", NpcLabelType::Item, 0, 0));
  EXPECT_TRUE(iSaid("从书架上拿书的时候，一次只能拿一本哦。"));
}

}  // namespace
}  // namespace game::testing
