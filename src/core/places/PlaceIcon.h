#pragma once
// One place on the campus map: its name, its point on the map (trip costs are computed from
// these points) and the label that names the place's events of today.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class PlaceIcon : public engine::Component {
 public:
  std::string PlaceName;                     // a place template of the world
  engine::Vec2 PlacePoint;                   // map units
  engine::GameObject* eventLabel = nullptr;  // its child text shows the event names

  // Hides the event label; when the place has events today, shows it with their names
  // joined by "，" in list order.
  void ShowEventLabel();
  // A tap: the map app that holds this icon shows its information.
  void OnClick();

  // Shown: the event label starts hidden.
  void onEnable() override;
};

}  // namespace game
