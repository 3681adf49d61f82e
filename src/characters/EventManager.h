#pragma once
// STAND-IN for the place events, with the least behaviour the run needs until they are built:
// the places' events (none in play; tests fill them) with the question which are on today at a
// place, and the roll of every place's events at every day pass and at load, which only writes
// a log line. Reading the events, their e-mails and their daily roll come with the characters'
// services.
#include <string>
#include <vector>

#include "characters/PlaceEvent.h"
#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

class EventManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<EventManager> Instance;

  // Every place with events, in document order.
  std::vector<PlaceEvent> PlaceEventList;

  // Rolls every place's events; the active ones send their e-mails.
  void CheckAllPlaceEvent();
  // Whether any place has an event of that name on today.
  bool IsPlaceEventHappenning(const std::string& eventName) const;
  // Today's events of the first place of that name; null when no place has that name.
  const std::vector<EventInfo>* GetCurrentActiveEventByPlaceName(const std::string& place) const;

  void awake() override { Instance.claim(this); }
  // The day pass re-rolls the place events (the year change does not).
  void start() override;
};

}  // namespace game
