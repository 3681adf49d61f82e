#pragma once
// The ranked team-battle game of the desk computer's launcher: the win rate in percent, the win
// points the player has gathered (both saved with the hub's record) and the rank of seven steps
// the points give, each promotion raising the daily wisdom gain. The hub keeps one for the
// world; activities, reward lists and the launcher raise the rate and the points through it.
#include <string>
#include <vector>

namespace game {

enum class LOLRank {
  白给青铜 = 1,
  稳健白银 = 2,
  自信黄金 = 3,
  帅气铂金 = 4,
  乱秀钻石 = 5,
  非凡大师 = 6,
  嘴强王者 = 7,
};
std::string lolRankName(LOLRank rank);

class RankedGame {
 public:
  static constexpr int StartingWinRate = 30;
  static constexpr int MaxWinRate = 100;
  // One gain above this is a mistake of its caller (logged, added all the same).
  static constexpr int MaxWinPointGain = 100;
  static constexpr int RankCount = 7;

  int WinRate = StartingWinRate;
  int WinPoint = 0;
  LOLRank lolRank = LOLRank::白给青铜;  // derived from WinPoint, not saved
  // The points from which each rank above the first is reached, filled for the world.
  std::vector<int> LolRank_WinPointList;

  // A new game's values: no points, the starting rate, the first rank.
  void Reset() {
    WinPoint = 0;
    WinRate = StartingWinRate;
    lolRank = LOLRank::白给青铜;
  }
  // The seven thresholds 100, 250, 500, 850, 1300, 1850, 2500 (filled anew, never doubled).
  void SetLOLRank_WinPointList();
  // The rank the points give: one step per threshold reached, at most the seventh.
  void DeterminLolRank();
  // The rate raised, at most to 100, announced "排位胜率+n%".
  void WinRateIncrease(int value);
  // The rate raised silently and without a cap (the effect "排位胜率" of bonds and goods).
  void WinRateIncreaseAndNoDisplay(int value);
  // Adds the points, announced "胜点+n"; on a promotion raises the daily wisdom gain and sets
  // IsPromoted (left as it was otherwise).
  void WinPiontGain(int winPoint, bool& IsPromoted);
  // The daily wisdom gain of the rank reached, added on top of the ranks below.
  void RankPromote();
  // "智力+" + the daily wisdom of the current rank + "/天".
  std::string GetRankEffectStr() const;
  // The daily wisdom a rank is worth: ⌊10 × (r − 1)^1.8⌋.
  static int RankReward(int rank);
};

}  // namespace game
