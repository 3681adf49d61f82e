#include "core/places/PlaceIcon.h"

#include "core/places/GameScenes.h"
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
  eventLabel->setActive(false);
  std::vector<std::string> names = GameScenes::ActiveEventNamesAt(PlaceName);
  if (names.empty()) return;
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
