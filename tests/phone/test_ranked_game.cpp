// The ranked game's rate, points and ranks as the activities and the launcher raise them.
#include <gtest/gtest.h>

#include "core/run_world.h"
#include "phone/RankedGame.h"

namespace game::testing {
namespace {

// Starts each test from a new Pipi game with the message stack emptied, so that back() and size()
// tell of the test's own calls and not of what starting a game said.
class RankedGameTest : public RunWorld {
 protected:
  void SetUp() override {
    RunWorld::SetUp();
    startNewGame(MainCharacterName::Pipi);
    messages->MessageStack.clear();
  }
  RankedGame& ranked() { return hub->rankedGame; }
};

TEST_F(RankedGameTest, TheRankStepsUpAtEachThresholdAndStopsAtTheSeventh) {
  EXPECT_EQ(ranked().LolRank_WinPointList,
            (std::vector<int>{100, 250, 500, 850, 1300, 1850, 2500}));
  // The new game has filled the list already, so a second filling that only appended would leave
  // 14 entries.
  hub->SetLOLRank_WinPointList();
  EXPECT_EQ(ranked().LolRank_WinPointList.size(), 7u) << "filled anew, not doubled";
  struct Case {
    int points;
    LOLRank rank;
  };
  const Case cases[] = {
      {0, LOLRank::白给青铜},    {99, LOLRank::白给青铜},   {100, LOLRank::稳健白银},
      {250, LOLRank::自信黄金},  {499, LOLRank::自信黄金},  {500, LOLRank::帅气铂金},
      {850, LOLRank::乱秀钻石},  {1300, LOLRank::非凡大师}, {1850, LOLRank::嘴强王者},
      {2500, LOLRank::嘴强王者}, {99999, LOLRank::嘴强王者}};
  for (const Case& c : cases) {
    // The points are written directly and the rank is worked out from them. A threshold belongs to
    // the rank it opens: 499 is still 自信黄金, 500 is 帅气铂金.
    ranked().WinPoint = c.points;
    hub->DeterminLolRank();
    EXPECT_EQ(ranked().lolRank, c.rank) << c.points;
  }
}

TEST_F(RankedGameTest, APromotionRaisesTheDailyWisdomByTheStepBetweenTheRanksRewards) {
  PlayerPropertise& me = player->playerPropertise;
  const float daily = me.WisdomGainEveryday;
  bool promoted = false;
  hub->WinPiontGain(60, promoted);
  EXPECT_FALSE(promoted);
  EXPECT_EQ(messages->MessageStack.back(), "胜点+60");
  // 60 + 60 = 120 points, past the first threshold of 100.
  hub->WinPiontGain(60, promoted);
  EXPECT_TRUE(promoted);
  EXPECT_EQ(ranked().lolRank, LOLRank::稳健白银);
  EXPECT_EQ(me.WisdomGainEveryday, daily + 10);
  EXPECT_EQ(hub->GetRankEffectStr(), "智力+10/天");
  // Up to the top one step at a time: the raises add up to the top rank's reward.
  while (ranked().lolRank != LOLRank::嘴强王者) hub->WinPiontGain(100, promoted);
  // Steps of 100 are smaller than the narrowest gap left, 150, so no rank is skipped. The total is
  // 251 only if each promotion adds the difference from the last reward.
  EXPECT_EQ(me.WisdomGainEveryday, daily + 251);
  EXPECT_EQ(hub->GetRankEffectStr(), "智力+251/天");

  // Set beforehand, so that a refused gain of 150 that cleared the flag would be noticed.
  promoted = true;
  hub->WinPiontGain(150, promoted);
  EXPECT_TRUE(promoted) << "left as the caller set it";
  EXPECT_TRUE(engine::Log::contains("WinPointIsOutOfLimit"));
}

TEST_F(RankedGameTest, TheAnnouncedRateRaiseStopsAt100AndTheSilentOneDoesNot) {
  EXPECT_EQ(ranked().WinRate, 30);
  hub->WinRateIncrease(5);
  EXPECT_EQ(ranked().WinRate, 35);
  EXPECT_EQ(messages->MessageStack.back(), "排位胜率+5%");
  // 98 + 5 would be 103; the rate is cut to 100 while the message keeps the 5.
  ranked().WinRate = 98;
  hub->WinRateIncrease(5);
  EXPECT_EQ(ranked().WinRate, 100);
  EXPECT_EQ(messages->MessageStack.back(), "排位胜率+5%") << "the raise asked for is named";
  const auto pending = messages->MessageStack.size();
  hub->WinRateIncreaseAndNoDisplay(10);
  EXPECT_EQ(ranked().WinRate, 110);
  EXPECT_EQ(messages->MessageStack.size(), pending);
  // The cap works on the result, so raising 110 by 1 brings the rate down to 100.
  hub->WinRateIncrease(1);
  EXPECT_EQ(ranked().WinRate, 100);
}

}  // namespace
}  // namespace game::testing
