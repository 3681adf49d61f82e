#pragma once
// The handlers of the options of objects, places and nameless people: the library, the
// dormitory, the gym, the canteen, the jobs, the classes and the other places of each world.
// STAND-IN: the vocabulary of the names an option may give is complete, but none of the
// handlers is built yet; the character manager refunds such an option and logs it.
#include <string_view>

#include "characters/HandlerSet.h"

namespace game {

class ItemActivity {
 public:
  // Runs the handler named `name`.
  HandlerOutcome Run(std::string_view name, const OptionInfo& option);
  // Whether an option may name `name` for this set (built yet or not).
  static bool HasHandler(std::string_view name);
};

}  // namespace game
