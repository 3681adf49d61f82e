// The team-battle game in a world under way: the launcher's window and its tournament day, the
// casual outcomes, the ranked series with its points, bands and promotion, the tournament's
// days, marker and prize by rank, the rank card, and the phone's game box.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "core/run_world.h"
#include "engine/ui/Button.h"
#include "phone/Brellow.h"
#include "phone/LOLLancher.h"
#include "phone/LoLRankDisplay.h"

namespace game::testing {
namespace {

// Runs the launcher, rank card and game box against a started game world, checking action points,
// mood, health, rank points, spoken lines and on-screen text. Tests start the world, then either
// press a window's method and step time past the cover, or call the static outcome functions
// directly to choose a result without chance. Two kinds of text check are used: captured log lines
// for what the protagonist says, and text components gathered frame by frame for pop-ups. Player,
// timer and hub are shared by the rows of a table, so rows reset what they measure or compare with
// a value read beforehand.
class LauncherTest : public RunWorld {
 protected:
  void start(MainCharacterName world = MainCharacterName::Pipi) {
    startNewGame(world);
    openCourseSelection();
    deskPanel->gameObject().setActive(false);
    hub->IsUIOperating = true;
    fresh();
  }
  // Mood and health at 50, so that no clamp hides a change; full points; nothing pending.
  void fresh() {
    // The properties are replaced before the two losses, so every call lands on the same 50 and 50
    // whatever an earlier row did. The win rate, rank points, money and favour are not touched
    // here.
    player->playerPropertise = PlayerPropertise(1);
    player->playerPropertise.HappinessLoseInfixAndNoDisplay(50);
    player->playerPropertise.HealthLoseAndNoDisplay(50);
    timer->SetActionPoint(150);
    messages->MessageStack.clear();
    engine::Log::startCapture();
  }
  // The component pointer returned is valid only while the window exists. After a step that may
  // close the window, test launcher_ instead, which turns false once the object is destroyed.
  LOLLancher* openLauncher() {
    launcher_ = buildLOLLancher(canvas);
    return launcher_->getComponent<LOLLancher>();
  }
  float mood() const { return player->playerPropertise.GetHappiness(); }
  float health() const { return player->playerPropertise.GetHealth(); }
  // Relies on the log capture that fresh() starts, so a test has to go through start() or fresh()
  // before asking.
  bool said(const std::string& line) const {
    return engine::Log::contains("protagonist says: " + line);
  }
  // Frames for `seconds`, a press every second away from the windows so that speech and
  // pop-ups move on; every text shown meanwhile.
  std::set<std::string> screenFor(float seconds) {
    std::set<std::string> seen;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      // The press falls on the last frame of each second: six seconds are 360 frames with presses
      // at frames 59, 119 and so on to 359. Text is collected after every step, so a line shown
      // only briefly between presses is still caught.
      if (i % 60 == 59) click({20, 20});
      rt.step();
      for (engine::ui::Text* t : canvas->getComponentsInChildren<engine::ui::Text>())
        if (!t->text.empty()) seen.insert(t->text);
    }
    return seen;
  }
  // Writes the points directly and then recomputes the rank from them. Setting WinPoint alone
  // would leave the old rank in place, and a later outcome would be judged against it.
  void setPoints(int points) {
    hub->rankedGame.WinPoint = points;
    hub->rankedGame.DeterminLolRank();
  }

  engine::Handle<engine::GameObject> launcher_;
};

TEST_F(LauncherTest, TheWindowShowsTheTournamentDayOnceScaledInWithItsButtonsHeldTillThen) {
  start();
  // The countdown is six minus the day: day 1 gives 5 and day 5 gives 1. Days 6 and 7 cover the
  // two texts without a number.
  const std::pair<int, const char*> days[] = {
      {1, "距线上赛还有5天"}, {5, "距线上赛还有1天"}, {6, "线上赛进行中"}, {7, "线上赛已结束"}};
  for (const auto& [day, text] : days) EXPECT_EQ(LOLLancher::MatchDayText(day), text) << day;

  timer->SetDay(3);
  LOLLancher* l = openLauncher();
  rt.step();
  for (const auto& b : l->ButtonList) EXPECT_FALSE(b->interactable);
  stepSeconds(0.3f);
  for (const auto& b : l->ButtonList) EXPECT_TRUE(b->interactable);
  EXPECT_EQ(l->MatchDayDisplay->text, "距线上赛还有3天");
}

TEST_F(LauncherTest, ACasualMatchCostsThirtyPointsClosesTheWindowAndLandsAfterTheCover) {
  start();
  LOLLancher* l = openLauncher();
  stepSeconds(0.3f);
  // One short of the price of 30, so the refusal is tested at its edge; the points must stay at
  // 29.
  timer->SetActionPoint(29);
  l->匹配娱乐();
  EXPECT_EQ(timer->GetActionPoint(), 29);
  EXPECT_TRUE(launcher_);  // refused: the window stays
  timer->SetActionPoint(150);
  l->匹配娱乐();
  EXPECT_EQ(timer->GetActionPoint(), 120);
  const float before = health();
  // The points are paid at once, but at half a second only the window has gone. The health loss is
  // looked for after 1.7 seconds in total.
  stepSeconds(0.5f);
  EXPECT_FALSE(launcher_);
  EXPECT_FLOAT_EQ(health(), before);  // nothing lands before the cover ends
  stepSeconds(1.2f);
  EXPECT_FLOAT_EQ(health(), before - 2);  // every casual outcome costs two health
}

TEST_F(LauncherTest, EachCasualOutcomeChangesWhatItsRowSays) {
  start();
  struct Row {
    const char* entry;
    // Mood, health and winRate are changes, not totals: the checks add them to 50, 50 and the rate
    // read before the outcome.
    float mood, health;
    int winRate;
    const char* line;
  };
  const Row rows[] = {
      {"连胜", 10, -2, 0, "这游戏可太简单了，一波连胜哈哈哈。；嗯，不对，应该说是我太强了。"},
      {"连败", -3, -2, 0, "这都什么队友啊，会不会玩，实在是带不动啊。。。"},
      {"有所领悟", 6, -2, 8, "这个英雄好想这个出装确实还可以啊，伤害很高。而且又肉，学到了一手。"},
      {"舍友指导", 6, -2, 0, "啊宅，快过来看我的全场最佳，我这波操作是不是很牛批？？！"},
      {"躺赢", 7, -2, 0, "哈哈哈，这局我就突出一个送字，超鬼了都，但是还是赢了，队友带我飞。"},
  };
  Character* friendOf = characters->GetCharacter("阿宅");
  ASSERT_NE(friendOf, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.entry);
    fresh();
    // Rate and favour carry over from row to row, so both are read just before the outcome and
    // compared as differences.
    const int rate = hub->rankedGame.WinRate;
    const int favour = friendOf->relationshipAndFavorite.GetFavoriteDegree();
    LOLLancher::CasualOutcome(row.entry, PackageFor::ForTamsel, "提示");
    EXPECT_FLOAT_EQ(mood(), 50 + row.mood);
    EXPECT_FLOAT_EQ(health(), 50 + row.health);
    EXPECT_EQ(hub->rankedGame.WinRate, rate + row.winRate);
    EXPECT_EQ(friendOf->relationshipAndFavorite.GetFavoriteDegree() - favour,
              std::string(row.entry) == "舍友指导" ? 5 : 0);
    EXPECT_TRUE(said(row.line));
    clearMessageLayer();
  }
  // The announced raise stops at 100.
  hub->rankedGame.WinRate = 97;
  // 97 plus the 8 this outcome gives would be 105, so a result of 100 shows the cap at work.
  LOLLancher::CasualOutcome("有所领悟", PackageFor::ForTamsel, "");
  EXPECT_EQ(hub->rankedGame.WinRate, 100);
}

TEST_F(LauncherTest, TheLosingStreakPointsToTheGameBoxOutsideTheBrellowChannel) {
  start();
  LOLLancher::CasualOutcome("连败", PackageFor::ForBrellow, "去游戏盒看看攻略吧。");
  std::set<std::string> seen = screenFor(6);
  EXPECT_TRUE(seen.count("你连败了好多场，感觉今天白打了。"));
  clearMessageLayer();
  LOLLancher::CasualOutcome("连败", PackageFor::ForTamsel, "去游戏盒看看攻略吧。");
  seen = screenFor(6);
  EXPECT_TRUE(seen.count("去游戏盒看看攻略吧。"));
  EXPECT_FALSE(seen.count("你连败了好多场，感觉今天白打了。"));
}

TEST_F(LauncherTest, ARankedSeriesAtAFullRateWinsAllTenGamesWithoutAnError) {
  start();
  // A full rate takes chance out of the series: ten wins bring 100 points, exactly the threshold
  // of the second rank.
  hub->rankedGame.WinRate = 100;
  LOLLancher* l = openLauncher();
  stepSeconds(0.3f);
  l->排位比赛();
  EXPECT_EQ(timer->GetActionPoint(), 100);
  stepSeconds(1.7f);
  EXPECT_EQ(hub->rankedGame.WinPoint, 100);
  EXPECT_EQ(hub->rankedGame.lolRank, LOLRank::稳健白银);
  EXPECT_FALSE(engine::Log::contains("WinPointIsOutOfLimit"));
  EXPECT_FALSE(launcher_);

  // The opposite end is just as certain: at rate 0 a single game brings no points.
  hub->rankedGame.WinRate = 0;
  EXPECT_EQ(LOLLancher::SingleRankMatch(), 0);
}

TEST_F(LauncherTest, TheSeriesOutcomeFollowsItsPointsAndAPromotionTellsTheNewRank) {
  start();
  struct Row {
    int points;
    float mood;
    const char* line;
  };
  // Far from the next threshold, so no row promotes.
  const Row rows[] = {
      {90, 4, "赢得很轻松嘛，再这样下去，不出几天就能上王者了。我果然还是强啊。"},
      {80, 3, "我还是蛮凯瑞的，就是这几个队友不行，如果系统给我分配稍微会玩的就好了。"},
      {60, 0, "赢一把输一把，这样下去啥时候才能晋级啊。。。"},
      {40, -2, "唉，我的队友都在干什么，一个个全白给。这游戏没法玩了。"},
      {0, -2, "唉，我的队友都在干什么，一个个全白给。这游戏没法玩了。"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.points);
    fresh();
    // The points are put back for each row, because fresh() leaves them alone and the gains would
    // otherwise add up until a row promoted.
    setPoints(300);
    LOLLancher::RankedOutcome(row.points, "晋级了晋级了，今天得好好庆祝一下~~");
    EXPECT_EQ(hub->rankedGame.WinPoint, 300 + row.points);
    EXPECT_FLOAT_EQ(mood(), 50 + row.mood);
    EXPECT_FLOAT_EQ(health(), 47);
    EXPECT_TRUE(said(row.line));
    clearMessageLayer();
  }
}

// From 95 to 105 with only ten points: promoted, told so, a day's wisdom of ten more.
TEST_F(LauncherTest, TenPointsOverTheThresholdPromoteAndTellTheNewRank) {
  start();
  setPoints(95);
  // Read after setPoints, so the difference of ten belongs to the promotion alone.
  const float wisdomGain = player->playerPropertise.WisdomGainEveryday;
  LOLLancher::RankedOutcome(10, "晋级了晋级了，今天得好好庆祝一下~~");
  EXPECT_EQ(hub->rankedGame.lolRank, LOLRank::稳健白银);
  EXPECT_FLOAT_EQ(player->playerPropertise.WisdomGainEveryday, wisdomGain + 10);
  // The net mood change is +8, although a series of 0 or 40 points without promotion costs 2.
  EXPECT_FLOAT_EQ(mood(), 58);
  EXPECT_FLOAT_EQ(health(), 47);
  const std::set<std::string> seen = screenFor(8);
  EXPECT_TRUE(seen.count("你的胜点达到了要求，你晋升成为了稳健白银。"));
}

TEST_F(LauncherTest, TheTournamentIsPlayedOnlyOnTheSixthDayAndOnceThatDay) {
  start();
  struct Row {
    int day;
    const char* line;
  };
  const Row refusals[] = {{4, "现在还没到线上赛的时间了，再等2天吧。"},
                          {7, "今年的线上赛结束了，明年再来吧。"}};
  for (const Row& row : refusals) {
    timer->SetDay(row.day);
    openLauncher()->线上赛();
    EXPECT_TRUE(said(row.line)) << row.day;
    EXPECT_EQ(timer->GetActionPoint(), 150);
    clearMessageLayer();
  }
  // Too few points on the day: refused without the marker, so it can be tried again.
  timer->SetDay(6);
  // The entry costs 70, so 69 is one short; the later try from 150 leaves 80.
  timer->SetActionPoint(69);
  openLauncher()->线上赛();
  EXPECT_FALSE(GlobalMemery::OneDayMemeryContains(LOLLancher::kMatchMarker));
  timer->SetActionPoint(150);
  openLauncher()->线上赛();
  EXPECT_TRUE(GlobalMemery::OneDayMemeryContains(LOLLancher::kMatchMarker));
  EXPECT_EQ(timer->GetActionPoint(), 80);
  stepSeconds(1.7f);
  // The 80 points left would pay for another entry, so this refusal can come only from the day's
  // marker.
  openLauncher()->线上赛();
  EXPECT_TRUE(said("今天的线上赛已经结束了，下次再来吧。"));
  EXPECT_EQ(timer->GetActionPoint(), 80);
}

TEST_F(LauncherTest, TheTournamentsPrizeAndPlaceGrowWithTheRank) {
  start();
  struct Row {
    int points;  // giving the rank
    int prize;
    float mood;
    const char* line;
  };
  const Row rows[] = {
      {0, 150, 0, "哈哈哈，一下子就被淘汰了，果然我的水平还是不行。"},
      {250, 450, 0, "果然我还是挺强的，打进复赛了。"},
      {850, 750, 4, "哇，好刺激，我进了前三欸！！"},
      {1850, 1050, 8, "这次！！拿到冠军了！！！"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.points);
    fresh();
    setPoints(row.points);
    // Emptied for each row, so that the money afterwards is the prize itself.
    player->money = 0;
    LOLLancher::TournamentOutcome();
    EXPECT_EQ(player->money, row.prize);
    EXPECT_FLOAT_EQ(health(), 46);
    EXPECT_FLOAT_EQ(mood(), 50 + row.mood);
    EXPECT_TRUE(said(row.line));
    clearMessageLayer();
  }
}

TEST_F(LauncherTest, TheRankCardShowsTheNextThresholdAndTheRateEvenAboveAHundred) {
  start();
  engine::GameObject* o = buildLoLRankDisplay(canvas, {0, 0}, {400, 240});
  auto* card = o->getComponent<LoLRankDisplay>();
  struct Row {
    int points;
    const char* rank;
    const char* shown;
    const char* reward;
  };
  const Row rows[] = {{0, "白给青铜", "0/100", "智力+0/天"},
                      {1849, "非凡大师", "1849/1850", "智力+181/天"},
                      {1850, "嘴强王者", "1850/--", "智力+251/天"}};
  for (const Row& row : rows) {
    setPoints(row.points);
    rt.step();
    EXPECT_EQ(card->CurrentRankText->text, row.rank);
    EXPECT_EQ(card->CurrentWinPoint->text, row.shown);
    EXPECT_EQ(card->CurrentRankReward->text, row.reward);
  }
  hub->rankedGame.WinRate = 95;
  // The silent raise has no cap: 95 plus 10 stays at 105. The announced raise of 1 that follows
  // brings the rate back to 100.
  hub->WinRateIncreaseAndNoDisplay(10);
  rt.step();
  EXPECT_EQ(card->CurrentWinRate->text, "105%");
  hub->WinRateIncrease(1);
  rt.step();
  EXPECT_EQ(card->CurrentWinRate->text, "100%");
}

TEST_F(LauncherTest, TheGameBoxsGamesCostTwentyPointsAndTrainTheirAttribute) {
  start();
  engine::GameObject* o = buildBrellow(canvas, "BrellowTitle");
  auto* box = o->getComponent<Brellow>();
  // One short of the price of 20, so the game is refused and the points stay at 19.
  timer->SetActionPoint(19);
  box->玩沙盒();
  EXPECT_EQ(timer->GetActionPoint(), 19);

  struct Row {
    // Pairs each game with the getter of the attribute it trains, so one loop body can play and
    // measure all three.
    void (Brellow::*play)();
    float (PlayerPropertise::*attribute)() const;
  };
  const Row rows[] = {{&Brellow::玩moba, &PlayerPropertise::GetWisdom},
                      {&Brellow::玩沙盒, &PlayerPropertise::GetImaginary},
                      {&Brellow::玩解密, &PlayerPropertise::GetMenmery}};
  for (const Row& row : rows) {
    fresh();
    // Read after fresh(), which replaces the properties; a value taken earlier would belong to the
    // previous row's player.
    const float before = (player->playerPropertise.*row.attribute)();
    (box->*row.play)();
    EXPECT_EQ(timer->GetActionPoint(), 130);
    stepSeconds(1.7f);
    EXPECT_FLOAT_EQ((player->playerPropertise.*row.attribute)(), before + 15);
    EXPECT_FLOAT_EQ(health(), 49);
    EXPECT_TRUE(o->activeInHierarchy());  // the box stays open
    clearMessageLayer();
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// A load whose hub record is missing or damaged still knows the ranks, so points still promote.
TEST_F(LauncherTest, ALoadWithoutAReadableHubRecordStillKnowsTheRanks) {
  start();
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    std::filesystem::remove(path(InteractiveManager::kSaveFile));
    if (damaged) writeGarbage(InteractiveManager::kSaveFile);
    setPoints(0);
    // Emptied by hand so that the seven ranks counted below can only have come from LoadGame.
    hub->rankedGame.LolRank_WinPointList.clear();
    hub->LoadGame();
    EXPECT_EQ(hub->rankedGame.LolRank_WinPointList.size(), 7u);
    bool promoted = false;
    // From 0, a gain of 100 just reaches the first threshold. The points are reset on each pass
    // because the first pass has already promoted.
    hub->WinPiontGain(100, promoted);
    EXPECT_TRUE(promoted);
  }
}

}  // namespace
}  // namespace game::testing
