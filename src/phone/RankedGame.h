#pragma once
// The ranked team-battle game of the desk computer's launcher: the win rate in percent and the
// win points the player has gathered, saved with the hub's record. The hub keeps one for the
// world. STAND-IN: the ranks and their thresholds come with the launcher; those operations only
// leave a trace in the log.
namespace game {

class RankedGame {
 public:
  static constexpr int StartingWinRate = 30;

  int WinRate = StartingWinRate;
  int WinPoint = 0;

  // A new game's values: no points, the starting rate.
  void Reset() {
    WinPoint = 0;
    WinRate = StartingWinRate;
  }
  void SetLOLRank_WinPointList();
  void DeterminLolRank();
  // The rate raised silently and without a cap (the bonds' and goods' effect "排位胜率").
  void WinRateIncreaseAndNoDisplay(int value);
};

}  // namespace game
