#include "characters/EventManager.h"

#include "engine/Log.h"

namespace game {

void EventManager::CheckAllPlaceEvent() {
  engine::Log::info("EventManager: the place events are rolled");
}

}  // namespace game
