#include "characters/EventManager.h"

#include "core/calendar/Timer.h"
#include "engine/Log.h"

namespace game {

void EventManager::start() {
  // Through the slot, so a handler left on the hook never reaches a manager that is gone.
  if (Timer::Instance)
    Timer::Instance->AddAfterDayPassEvent([] {
      if (EventManager::Instance) EventManager::Instance->CheckAllPlaceEvent();
    });
  else
    engine::Log::warning(
        "EventManager: no timer in this scene; the place events are not re-rolled");
}

const std::vector<EventInfo>* EventManager::GetCurrentActiveEventByPlaceName(
    const std::string& place) const {
  for (const PlaceEvent& p : PlaceEventList)
    if (p.PlaceName == place) return &p.CurrentActiveEvent;
  return nullptr;
}

bool EventManager::IsPlaceEventHappenning(const std::string& eventName) const {
  for (const PlaceEvent& p : PlaceEventList)
    for (const EventInfo& e : p.CurrentActiveEvent)
      if (e.EventName == eventName) return true;
  return false;
}

void EventManager::CheckAllPlaceEvent() {
  engine::Log::info("EventManager: the place events are rolled");
}

}  // namespace game
