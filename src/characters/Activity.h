#pragma once
// The handlers of the options offered by named characters: talking, ending a talk, and (with
// the activities still to come) the ranked games, books, sport, gifts and the canteen lady's
// menu. The character manager finds a handler by the option's exact ActivityName and calls it
// with the option, whose costs have already been taken; the person spoken to is the dialogue
// manager's current one.
#include <string_view>

#include "characters/HandlerSet.h"

namespace game {

class Activity {
 public:
  // Runs the handler named `name`.
  HandlerOutcome Run(std::string_view name, const OptionInfo& option);
  // Whether an option may name `name` for this set (built yet or not).
  static bool HasHandler(std::string_view name);

  // Favour +4, then the person says a talk line of the level reached, with the gains and the
  // become-friend pop-up. Nothing when no one is spoken to.
  void TalkingWithNormalNpc(const OptionInfo& option);
  // Closes the dialogue: the current person is let go.
  void TalkEnd(const OptionInfo& option);
};

// The reading activities share the character handlers.
class Reading : public Activity {};

}  // namespace game
