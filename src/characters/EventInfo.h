#pragma once
// One event of a place (a power cut, a sale, a talk) as the places ask about it. STAND-IN: the
// name only; how it is rolled, its day and its e-mail come with the place events.
#include <string>

namespace game {

struct EventInfo {
  std::string EventName;
};

}  // namespace game
