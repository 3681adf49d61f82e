#pragma once
// One event of a place (a fair, a match, a talk): how it comes on, and the e-mail that
// announces it on every day it is on.
#include <string>

#include "phone/OriginEmail.h"

namespace game {

// How an event comes on. A mode the setting document does not know is kept as a value outside
// these two, so that every roll reports it and leaves the event off.
enum class EventMode : int { Random = 0, Day = 1 };

struct EventInfo {
  std::string EventName;
  EventMode Mode = EventMode::Random;
  // Random: the chance in tenths of being on each day; Day: the day of every school year.
  int value = 0;
  // Built once when the document is read; every sending of the event sends this record.
  OriginEmail Email;
};

}  // namespace game
