#pragma once
// The handlers of the options of objects, places and nameless people: the library, the
// dormitory, the gym, the canteen, the jobs, the classes and the other places of each world.
// The character manager finds a handler by the option's exact ActivityName and calls it with
// the option, whose money and action points have already been taken. The handlers themselves
// live in one table per group of places (ItemHandlers.h), written from the steps of
// ItemPattern.h. An option naming no handler is logged by the character manager, which gives
// its money and action points back.
#include <string_view>
#include <vector>

#include "characters/HandlerSet.h"
#include "characters/OptionInfo.h"

namespace game {

class ItemActivity {
 public:
  // Runs the handler named `name`. Without the world's services (player, clock, speech, hub)
  // nothing runs: the option is given back and the miss logged.
  HandlerOutcome Run(std::string_view name, const OptionInfo& option);
  // Whether an option may name `name` for this set: a handler of that name is built.
  static bool HasHandler(std::string_view name);

  // The reading list prepared by "ReadingBookOption": one option per subject of the semester
  // and a last one to leave. Kept in memory only; nothing shows it yet.
  static inline std::vector<OptionInfo> ReadingOptions;
};

}  // namespace game
