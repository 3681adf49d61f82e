#pragma once
// Two small pieces of state that the activities share: the library record (books borrowed, the
// reading title and the chance of a good book) and the basketball win rate, saved with the
// hub's record. The hub keeps one for the world. STAND-IN: only the basketball rate is kept;
// the library record comes with the reading activities, and the bonds' silent raise of the
// rate only leaves a trace in the log.
namespace game {

class LibraryRecord {
 public:
  static constexpr int Starting篮球赛胜率 = 40;

  int 篮球赛胜率 = Starting篮球赛胜率;

  // The basketball win rate raised silently (the bond effect "篮球胜率").
  void 胜率提高AndDontTalk(int value);
};

}  // namespace game
