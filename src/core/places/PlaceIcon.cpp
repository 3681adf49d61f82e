/*
 * Runs one map icon: fills its event label with the events active at its place, and passes a tap
 * to the MapApp found among its parents.
 */
#include "core/places/PlaceIcon.h"

#include "characters/EventManager.h"
#include "core/places/MapApp.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"

namespace game {

void PlaceIcon::onEnable() {
  if (eventLabel) eventLabel->setActive(false);
}

void PlaceIcon::ShowEventLabel() {
  if (!eventLabel) return;
  // Hidden first, so that a place with no active events doesn't keep showing names from an earlier
  // call.
  eventLabel->setActive(false);
  const EventManager* events = EventManager::Instance.get();
  const std::vector<EventInfo>* active =
      events ? events->GetCurrentActiveEventByPlaceName(PlaceName) : nullptr;
  if (!active || active->empty()) return;
  std::vector<std::string> names;
  // Two events A and B read "A，B".
  for (const EventInfo& e : *active) names.push_back(e.EventName);
  eventLabel->setActive(true);
  if (auto* t = eventLabel->getComponentInChildren<engine::ui::Text>(true))
    t->text = engine::join(names, "，");
}

void PlaceIcon::OnClick() {
  if (MapApp* app = gameObject().getComponentInParent<MapApp>())
    app->ShowPlaceInfo(this);
  else
    engine::Log::warning("Map icon " + PlaceName + " is not on a map");
}

}  // namespace game
