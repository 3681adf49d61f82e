#pragma once
// The campus map app of the phone: a picture the player drags around, one icon per place.
// Tapping an icon shows the place's name and the trip's cost in action points; the go button
// sends the protagonist there.
#include <string>
#include <vector>

#include "core/Types.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerTarget.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
namespace pugi {
class xml_node;
}

namespace game {

class PhonePanel;
class PlaceIcon;
struct PlaceData;

class MapApp : public engine::ui::PointerTarget {
 public:
  // The name the phone's app slot knows the map by.
  static constexpr const char* kTemplateName = "MapApp";

  std::vector<PlaceIcon*> placeIconList;        // scene value
  PlaceIcon* CurrentPlaceIcon = nullptr;        // where the protagonist is
  PlaceIcon* CurrentSelectPlaceIcon = nullptr;  // last tapped, or none
  int timeSpend = 0;  // cost of the selected trip; 0 when nothing is selected
  engine::ui::Text* ShowPlaceNameText = nullptr;
  engine::ui::Text* ShowTimeSpentText = nullptr;
  float Xmax = 0, Xmin = 0, Ymax = 0, Ymin = 0;  // bounds of the map's position while dragging
  engine::Vec2 BasMousePos;               // pointer in the map's own space when the drag began
  engine::Vec2 BasPos;                    // the map's position when created; kept, not read
  int ActionPiontComsumEachDistance = 0;  // authored, not read

  // No selection, both texts empty, no cost.
  void SetMapApp();
  void ShowPlaceInfo(PlaceIcon* placeicon);
  // The go button: travels to the selected place unless it is where the protagonist is.
  void GoThere();
  // Only places that are always open may be visited; anything else is logged.
  static bool IfCanGoThere(const PlaceData& gs);

  // The cost of a trip of `distance` with the discount `factor`, in single precision,
  // truncated, never below 1.
  static int TripCost(int distance, float factor);
  // The cost text: plain without a discount; with one, full price in red, then the cost in
  // green.
  static std::string CostText(int distance, float factor, int cost);

  void awake() override;
  // Shown: marks the icon of the current place and clears the info area.
  void onEnable() override;

 protected:
  bool handlesDrag() const override { return true; }
  void onBeginDrag(engine::Vec2 pressPos) override;
  void onDrag(engine::Vec2 pos) override;

 private:
  engine::Vec2 PointerInMap(engine::Vec2 screen) const;
};

// Authored layout of the map app window.
struct MapIconData {
  std::string PlaceName;
  engine::Vec2 PlacePoint;     // map units, for the trip cost
  engine::Vec2 PositionOnMap;  // pixels from the map picture's centre
};

struct MapAppData {
  std::string MapSprite;
  engine::Vec2 MapSize{1600, 1200};
  engine::Vec2 WindowSize{600, 1000};
  float Xmax = 500, Xmin = -500, Ymax = 400, Ymin = -400;
  engine::Vec2 IconSize{120, 60};
  std::vector<MapIconData> Icons;
};

// Reads the map app's authored values:
//   <MapApp Sprite="…" Width="1600" Height="1200" WindowWidth="600" WindowHeight="1000"
//           Xmax="500" Xmin="-500" Ymax="400" Ymin="-400" IconWidth="120" IconHeight="60">
//     <Icon PlaceName="宿舍" PointX="0" PointY="0" X="-200" Y="150"/>
//   </MapApp>
MapAppData parseMapApp(const pugi::xml_node& node);

// The pictures of the map: a world's campus (1600 x 1200) and a place's icon (140 x 60, its
// name laid on the plate at its right).
std::string mapSprite(MainCharacterName world);
std::string mapIconSprite(const std::string& placeName);

// Makes the map app window under `parent`: the draggable map with its icons (each a button
// with the place's name and a hidden event label), the info area with the two texts, the go
// button "GoButton" and the close button "CloseApp" (whoever opens the window wires what it
// closes). Returns the window's root ("MapApp").
engine::GameObject* buildMapApp(engine::GameObject* parent, const MapAppData& data);
// The world's map, registered as the phone's first app.
void registerMapApp(PhonePanel& phone, const MapAppData& data);

}  // namespace game
