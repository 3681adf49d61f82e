/*
 * Tests the static store that remembers what has happened during a game day: named daily counters,
 * text markers and health conditions measured in days. Most tests fill the store by hand and call
 * its two resets, DayGone and GameBeggin, directly; the last test builds a small world and lets
 * the events of Timer and GameManager trigger the reset. The two resets differ in one tested
 * respect: DayGone shortens health conditions by a day, while GameBeggin drops them. Since the
 * state is static, the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace game {
namespace {

// The store is static and lives for the whole test run: start each test from a clean day.
class GlobalMemeryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalMemery::GameBeggin();
    // GameBeggin leaves these three fields alone, so they are cleared by hand. Without this, the
    // 7, the 8 and the book title set by the reset test would still be there in the next test.
    GlobalMemery::CurrentSelectBook.clear();
    GlobalMemery::TalkWithXuezha = 0;
    GlobalMemery::大叔对话次数 = 0;
  }
  // Suites that run later in the same process share the static store, so it is left clean too.
  void TearDown() override { SetUp(); }
};

TEST_F(GlobalMemeryTest, DayCounterAllowsUpToItsLimitAndResetsEachDay) {
  struct Case {
    int limit;
    std::vector<bool> answers;
  };
  const Case cases[] = {
      {3, {true, true, true, false, false}},
      {1, {true, false}},
      // A limit of 0 still lets the first use of the day through: the counter starts at 1.
      {0, {true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    // The second day must repeat the first day's answers. With limit 3 that is three times true,
    // then false; a counter left over from day one would refuse the first call of day two.
    for (int day = 0; day < 2; ++day) {
      for (size_t i = 0; i < c.answers.size(); ++i)
        EXPECT_EQ(GlobalMemery::OneDayCountContains("x", c.limit), c.answers[i]) << "call " << i;
      GlobalMemery::DayGone();
    }
  }
}

TEST_F(GlobalMemeryTest, DayCountersAreKeptApartByName) {
  EXPECT_TRUE(GlobalMemery::OneDayCountContains("a", 1));
  EXPECT_FALSE(GlobalMemery::OneDayCountContains("a", 1));
  EXPECT_TRUE(GlobalMemery::OneDayCountContains("b", 1));
  // A refused call does not count: the counter stays at the limit.
  EXPECT_EQ(GlobalMemery::OneDayCount["a"], 1);
}

TEST_F(GlobalMemeryTest, MarkersLastUntilTheNextReset) {
  // The same marker is stored twice, and one reset has to remove both copies, or the lookup after
  // DayGone would still find one.
  GlobalMemery::OneDayMemeryStr.push_back("吃过了");
  GlobalMemery::OneDayMemeryStr.push_back("吃过了");
  EXPECT_TRUE(GlobalMemery::OneDayMemeryContains("吃过了"));
  EXPECT_FALSE(GlobalMemery::OneDayMemeryContains("喝过了"));
  GlobalMemery::DayGone();
  EXPECT_FALSE(GlobalMemery::OneDayMemeryContains("吃过了"));

  GlobalMemery::OneDayMemeryStr.push_back("今日已学习");
  GlobalMemery::GameBeggin();
  EXPECT_FALSE(GlobalMemery::OneDayMemeryContains("今日已学习"));
}

TEST_F(GlobalMemeryTest, HealthConditionsCountDownOnePerDayPass) {
  // Traced over three passes, the 3 becomes 2, then 1, then the entry goes, while the 1 goes at
  // the first pass. An entry that would reach 0 is removed, so the map ends up empty.
  GlobalMemery::HealthBuffDic["肌肉拉伤"] = 3;
  GlobalMemery::HealthBuffDic["short"] = 1;

  GlobalMemery::DayGone();
  EXPECT_FALSE(GlobalMemery::HealthBuffDicContainKey("short"));
  EXPECT_EQ(GlobalMemery::HealthBuffDic["肌肉拉伤"], 2);
  GlobalMemery::DayGone();
  EXPECT_TRUE(GlobalMemery::HealthBuffDicContainKey("肌肉拉伤"));
  GlobalMemery::DayGone();
  EXPECT_FALSE(GlobalMemery::HealthBuffDicContainKey("肌肉拉伤"));
  EXPECT_TRUE(GlobalMemery::HealthBuffDic.empty());
}

TEST_F(GlobalMemeryTest, GameStartDropsEveryConditionInsteadOfCountingDown) {
  GlobalMemery::HealthBuffDic["肌肉拉伤"] = 3;
  GlobalMemery::GameBeggin();
  EXPECT_FALSE(GlobalMemery::HealthBuffDicContainKey("肌肉拉伤"));
}

TEST_F(GlobalMemeryTest, ResetsClearTheDayButKeepRunTotalsAndTheBook) {
  using Reset = void (*)();
  const std::pair<const char*, Reset> resets[] = {{"DayGone", &GlobalMemery::DayGone},
                                                  {"GameBeggin", &GlobalMemery::GameBeggin}};
  for (const auto& [name, reset] : resets) {
    SCOPED_TRACE(name);
    // The previous reset emptied these fields, so they are filled again for each reset under test.
    GlobalMemery::PlaceRandomValueList["食堂路人"] = 2;
    GlobalMemery::OneDayCountContains("x", 5);
    GlobalMemery::大叔单日对话 = 1;
    GlobalMemery::小孩单日对话 = 2;
    GlobalMemery::苏珊单日对话 = 3;
    GlobalMemery::皮皮单日对话 = 4;
    GlobalMemery::学渣讨论游戏次数 = 5;
    GlobalMemery::考研培训次数 = 6;
    GlobalMemery::大叔对话次数 = 7;
    GlobalMemery::TalkWithXuezha = 8;
    GlobalMemery::CurrentSelectBook = "红楼梦";

    reset();

    EXPECT_TRUE(GlobalMemery::PlaceRandomValueList.empty());
    EXPECT_TRUE(GlobalMemery::OneDayCount.empty());
    EXPECT_EQ(GlobalMemery::大叔单日对话, 0);
    EXPECT_EQ(GlobalMemery::小孩单日对话, 0);
    EXPECT_EQ(GlobalMemery::苏珊单日对话, 0);
    EXPECT_EQ(GlobalMemery::皮皮单日对话, 0);
    EXPECT_EQ(GlobalMemery::学渣讨论游戏次数, 0);
    EXPECT_EQ(GlobalMemery::考研培训次数, 0);
    EXPECT_EQ(GlobalMemery::大叔对话次数, 7);
    EXPECT_EQ(GlobalMemery::TalkWithXuezha, 8);
    EXPECT_EQ(GlobalMemery::CurrentSelectBook, "红楼梦");
  }
  GlobalMemery::ClearCurrentBook();
  EXPECT_EQ(GlobalMemery::CurrentSelectBook, "");
}

TEST_F(GlobalMemeryTest, TheWorldResetsTheDayAtEveryDayPassAndYearStart) {
  engine::Runtime rt;
  rt.scenes().registerScene("world", [](engine::Scene&) {});
  rt.scenes().loadNow("world");
  engine::GameObject* go = engine::GameObject::create("Managers");
  auto* timer = go->addComponent<Timer>();
  auto* gm = go->addComponent<GameManager>();
  rt.step();  // the game manager hooks the day memory in when the world starts

  GlobalMemery::OneDayMemeryStr.push_back("今日已学习");
  GlobalMemery::HealthBuffDic["肌肉拉伤"] = 3;
  timer->AfterDayPassEvent.invoke();
  EXPECT_FALSE(GlobalMemery::OneDayMemeryContains("今日已学习"));
  EXPECT_EQ(GlobalMemery::HealthBuffDic["肌肉拉伤"], 2);

  GlobalMemery::OneDayMemeryStr.push_back("今日已学习");
  // The condition goes from 2 to 1 instead of vanishing, so a year start counts as one more day
  // pass for health conditions and does not wipe them as GameBeggin does.
  gm->SchoolYearBegginEvent.invoke();
  EXPECT_FALSE(GlobalMemery::OneDayMemeryContains("今日已学习"));
  EXPECT_EQ(GlobalMemery::HealthBuffDic["肌肉拉伤"], 1);
}

}  // namespace
}  // namespace game
