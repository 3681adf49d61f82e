#pragma once
// The events of one place and those of them that are on today.
#include <string>
#include <vector>

#include "characters/EventInfo.h"

namespace game {

struct PlaceEvent {
  std::string PlaceName;
  std::vector<EventInfo> EventInfoList;       // in document order
  std::vector<EventInfo> CurrentActiveEvent;  // on today, in document order
};

}  // namespace game
