#pragma once
// STAND-IN for the student-union office of the third world, with the least behaviour the run
// needs until the office is built: the office is created at a new game and rebuilt from its
// saved record at load, and its day handlers are subscribed; each only writes a log line. The
// career record and the task board come with the office itself.
#include "studies/StudentInformation.h"

namespace game {

// A plain object held by the game manager in the third world.
class OfficeManager {
 public:
  // For a new game: a fresh record.
  OfficeManager();
  // For a load: the saved record.
  explicit OfficeManager(StudentInformation record);

  StudentInformation studentInformation;

  // New-game set-up of the first day.
  void 初始化();
  // Rebuilds the day's state after a load.
  void LoadGame();
  // The day's close: at every day pass and every school-year start.
  void DayGone();
  // The new day's dialogues and messages, after the day pass's save.
  void AfterDay();

 private:
  void Subscribe();
};

}  // namespace game
