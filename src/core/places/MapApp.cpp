/*
 * Builds the map window from parsed data and runs it: picking an icon shows the trip and its cost,
 * the go button travels there, and dragging moves the map within bounds. parseMapApp fills the
 * data, registerMapApp hands the phone a builder, and buildMapApp creates the objects and wires
 * them to a MapApp on the map object. ShowPlaceInfo stores the selected icon and its cost in
 * timeSpend, which GoThere later passes to PlaceManager. Opening the window clears the selection.
 */
#include "core/places/MapApp.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/places/GameScenes.h"
#include "core/places/PlaceIcon.h"
#include "core/places/PlaceManager.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Text.h"
#include "engine/XmlNumbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "phone/PhonePanel.h"

namespace game {

void MapApp::awake() { BasPos = transform().anchoredPosition; }

void MapApp::onEnable() {
  PlaceManager* pm = PlaceManager::Instance.get();
  if (pm && pm->CurrentGameScene) {
    // The first icon with the current place's name becomes the trip's starting point. If none
    // matches, CurrentPlaceIcon keeps its earlier value.
    for (PlaceIcon* icon : placeIconList)
      if (icon && icon->PlaceName == pm->CurrentGameScene->PlaceName) {
        CurrentPlaceIcon = icon;
        break;
      }
  }
  SetMapApp();
}

// Clears the selection, both texts and the cost together, so that no cost remains without a
// selected place. The starting point is left alone.
void MapApp::SetMapApp() {
  CurrentSelectPlaceIcon = nullptr;
  if (ShowPlaceNameText) ShowPlaceNameText->text.clear();
  if (ShowTimeSpentText) ShowTimeSpentText->text.clear();
  timeSpend = 0;
}

// The base cost is twice the distance, reduced by factor and cut to a whole number, but never 0.
// Distance 3 with factor 0.25 gives 6, then 4.5, then 4; distance 1 with 0.6 gives 0.8, which is
// cut to 0 and so becomes 1.
int MapApp::TripCost(int distance, float factor) {
  // 2 × distance in float: the same value as the whole-number product, without its overflow.
  float full = 2.0f * static_cast<float>(distance);
  // In double precision, 1 minus the float 0.3 times 10 stays just under 7 and would be cut to 6;
  // the float product rounds to 7.
  float discounted = (1.0f - factor) * full;  // single precision on purpose: 0.7 × 10 is 7
  int cost = engine::truncToInt(discounted);
  return cost == 0 ? 1 : cost;
}

// With a reduction the full price stands in red before the reduced one in green: distance 5,
// factor 0.3 and cost 7 read 10→7. The doubling is done in long long so that a large distance does
// not overflow.
std::string MapApp::CostText(int distance, float factor, int cost) {
  if (factor == 0) return "行动力消耗：" + std::to_string(cost);
  return "行动力消耗：<color=#ff0000ff>" + std::to_string(2 * static_cast<long long>(distance)) +
         "</color>→<color=#008000ff>" + std::to_string(cost) + "</color>";
}

void MapApp::ShowPlaceInfo(PlaceIcon* placeicon) {
  if (!placeicon) return;
  PlaceManager* pm = PlaceManager::Instance.get();
  const PlaceData* gs = pm ? pm->GetSceneByPlaceName(placeicon->PlaceName) : nullptr;
  if (!gs) {
    engine::Log::error("Map: no place template named " + placeicon->PlaceName);
    // An unknown place also drops the earlier selection, so the go button cannot travel to a place
    // whose details are no longer shown.
    SetMapApp();
    return;
  }
  CurrentSelectPlaceIcon = placeicon;
  if (ShowPlaceNameText) ShowPlaceNameText->text = "地点：" + gs->PlaceName;
  // Without a known starting point the place is measured against itself, so the panel still shows
  // a cost.
  const PlaceIcon* from = CurrentPlaceIcon ? CurrentPlaceIcon : placeicon;
  if (!CurrentPlaceIcon) engine::Log::warning("Map: no icon for the current place");
  int distance = PlaceManager::DistanceBetweenPlaces(*placeicon, *from);
  // pm cannot be null here: gs is found only through it, and a null gs has already returned.
  float factor = pm->行动力减少系数;
  timeSpend = TripCost(distance, factor);
  if (ShowTimeSpentText) ShowTimeSpentText->text = CostText(distance, factor, timeSpend);
}

// Only places that are open at all times can be entered; any other open type is logged and
// refused.
bool MapApp::IfCanGoThere(const PlaceData& gs) {
  if (gs.placeOpenType == PlaceOpenType::Always) return true;
  engine::Log::error("Error");
  return false;
}

// Does nothing without a selection or when the selected place is the current one. The cost passed
// on is the one ShowPlaceInfo last worked out, so it equals the one on screen.
void MapApp::GoThere() {
  if (!CurrentSelectPlaceIcon || CurrentSelectPlaceIcon == CurrentPlaceIcon) return;
  PlaceManager* pm = PlaceManager::Instance.get();
  if (!pm) return;
  const PlaceData* gs = pm->GetSceneByPlaceName(CurrentSelectPlaceIcon->PlaceName);
  if (!gs || !IfCanGoThere(*gs)) return;
  pm->GoPlace(CurrentSelectPlaceIcon->PlaceName, timeSpend);
}

// Converts a screen point into the map's own coordinates by inverting the map's transform, so the
// result changes as the map moves.
engine::Vec2 MapApp::PointerInMap(engine::Vec2 screen) const {
  return transform().localToWorld().inverse().apply(screen);
}

void MapApp::onBeginDrag(engine::Vec2 pressPos) { BasMousePos = PointerInMap(pressPos); }

// BasMousePos stays at the point pressed, so each step brings that point of the map back under the
// pointer. With Xmax 100, p.x 95 and a step of 10, the map stays at 95 and does not go to 100; the
// other axis still moves.
void MapApp::onDrag(engine::Vec2 pos) {
  // The rectangle moves with the map, so the offset is the pointer's move since the last step.
  engine::Vec2 d = PointerInMap(pos) - BasMousePos;
  engine::Vec2& p = transform().anchoredPosition;
  p += d;
  // A step that would leave the bounds is taken back on that axis, not cut at the bound.
  if (p.x > Xmax || p.x < Xmin) p.x -= d.x;
  if (p.y > Ymax || p.y < Ymin) p.y -= d.y;
}

MapAppData parseMapApp(const pugi::xml_node& node) {
  using engine::xml::floatAttribute;
  constexpr const char* kWhere = "MapApp";
  MapAppData d;
  d.MapSprite = node.attribute("Sprite").value();
  // The value already in MapAppData serves as the default for a missing attribute, so the struct's
  // initial values are the fallback. Sizes are read with a lower limit of 0 and an upper limit,
  // while bounds and positions are read without limits.
  const auto size = [&](const char* w, const char* h, engine::Vec2 def) {
    return engine::Vec2{floatAttribute(node, w, def.x, kWhere, 0, engine::kContentLimit),
                        floatAttribute(node, h, def.y, kWhere, 0, engine::kContentLimit)};
  };
  d.MapSize = size("Width", "Height", d.MapSize);
  d.WindowSize = size("WindowWidth", "WindowHeight", d.WindowSize);
  d.Xmax = floatAttribute(node, "Xmax", d.Xmax, kWhere);
  d.Xmin = floatAttribute(node, "Xmin", d.Xmin, kWhere);
  d.Ymax = floatAttribute(node, "Ymax", d.Ymax, kWhere);
  d.Ymin = floatAttribute(node, "Ymin", d.Ymin, kWhere);
  d.IconSize = size("IconWidth", "IconHeight", d.IconSize);
  for (pugi::xml_node i : node.children("Icon")) {
    MapIconData icon;
    icon.PlaceName = i.attribute("PlaceName").value();
    // The name is the icon's link to its place and its picture, so an icon without one is skipped
    // and the rest are still read.
    if (icon.PlaceName.empty()) {
      engine::Log::warning("Map: an icon without a PlaceName is left out");
      continue;
    }
    const std::string where = std::string(kWhere) + " icon " + icon.PlaceName;
    icon.PlacePoint = {floatAttribute(i, "PointX", 0, where),
                       floatAttribute(i, "PointY", 0, where)};
    icon.PositionOnMap = {floatAttribute(i, "X", 0, where), floatAttribute(i, "Y", 0, where)};
    d.Icons.push_back(std::move(icon));
  }
  return d;
}

namespace {

engine::ui::Text* addText(engine::GameObject* parent, const char* name, const std::string& text,
                          int size) {
  engine::GameObject* o = engine::GameObject::createUi(name, parent);
  o->transform().stretch();
  auto* t = o->addComponent<engine::ui::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = engine::ui::TextAnchor::MiddleCenter;
  return t;
}

engine::ui::Button* addButton(engine::GameObject* parent, const char* name,
                              const std::string& label, engine::Vec2 size, engine::Vec2 pos,
                              engine::Color color) {
  engine::GameObject* o = engine::GameObject::createUi(name, parent);
  o->transform().sizeDelta = size;
  o->transform().anchoredPosition = pos;
  o->addComponent<engine::ui::Image>()->color = color;
  auto* b = o->addComponent<engine::ui::Button>();
  addText(o, "Text", label, 24);
  return b;
}

// The place's name on the icon's plate (the right part of the picture, from 56 to 132 of its
// 140 across): up to four characters on one line, longer names on two.
void IconName(engine::GameObject* icon, const std::string& name, engine::Color ink) {
  engine::GameObject* o = engine::GameObject::createUi("Name", icon);
  // The anchors are fractions of the icon's width, 0.4 to about 0.94, so the name area follows the
  // icon when IconSize changes.
  o->transform().anchorMin = {56.0f / 140, 0};
  o->transform().anchorMax = {132.0f / 140, 1};
  o->transform().sizeDelta = {0, 0};
  auto* t = o->addComponent<engine::ui::Text>();
  // Lengths are counted in characters and not bytes, since a Chinese character takes several bytes
  // in UTF-8 and a cut between bytes would break it.
  const std::u32string chars = engine::decodeUtf8(name);
  if (chars.size() <= 3) {
    t->text = name;
    t->fontSize = 22;
  } else if (chars.size() == 4) {
    t->text = name;
    t->fontSize = 18;
  } else {
    // The first line takes the extra character: 5 characters split into 3 and 2, and 7 into 4 and
    // 3.
    const size_t half = (chars.size() + 1) / 2;
    t->text = engine::encodeUtf8(chars.substr(0, half)) + "\n" +
              engine::encodeUtf8(chars.substr(half));
    // The size shrinks as the longer line grows: 3 characters give 20, the cap, 4 give 18 and 5
    // give 14. Here half is at least 3, so the division is always defined.
    t->fontSize = static_cast<int>(std::min<size_t>(20, 72 / half));
  }
  t->color = ink;
  t->alignment = engine::ui::TextAnchor::MiddleCenter;
}

}  // namespace

// The picture is found by the place's name, so renaming a place also needs its picture renamed.
std::string mapIconSprite(const std::string& placeName) {
  return "Enviroment/Map/Icons/" + placeName;
}

std::string mapSprite(MainCharacterName world) { return "Enviroment/Map/" + mainCharacterKey(world); }

engine::GameObject* buildMapApp(engine::GameObject* parent, const MapAppData& data) {
  using engine::GameObject;
  const Authored& a = Authored::get("MapApp");
  GameObject* root = GameObject::createUi("MapApp", parent);
  root->setActive(false);  // wired whole before it is first shown
  root->transform().sizeDelta = data.WindowSize;
  root->addComponent<engine::ui::Image>()->color =
      a.getColor("Background", {0.95f, 0.95f, 0.92f, 1});

  const float infoHeight = a.getFloat("InfoHeight", 220);
  GameObject* viewport = GameObject::createUi("Viewport", root);
  viewport->transform().stretch();
  // Keeps the bottom strip of infoHeight free for the info area, which is given the same height
  // below.
  viewport->transform().setOffsetMin({0, infoHeight});
  // Clips the map to the viewport, since the map can be dragged and may be larger than the window.
  viewport->addComponent<engine::ui::RectMask2D>();

  GameObject* map = GameObject::createUi("Map", viewport);
  map->transform().sizeDelta = data.MapSize;
  auto* picture = map->addComponent<engine::ui::Image>();
  picture->sprite = data.MapSprite;
  // A drawn map shows its own colours; the authored colour tints only a map without one.
  picture->color = data.MapSprite.empty() ? a.getColor("MapColor", {0.78f, 0.86f, 0.74f, 1})
                                          : engine::Color::white();

  std::vector<PlaceIcon*> icons;
  for (const MapIconData& id : data.Icons) {
    GameObject* o = GameObject::createUi(id.PlaceName, map);
    o->transform().sizeDelta = data.IconSize;
    o->transform().anchoredPosition = id.PositionOnMap;
    o->addComponent<engine::ui::Image>()->sprite = mapIconSprite(id.PlaceName);
    auto* button = o->addComponent<engine::ui::Button>();
    IconName(o, id.PlaceName, a.getColor("IconTextColor", {0.29f, 0.24f, 0.21f, 1}));
    GameObject* ev = GameObject::createUi("EventLabel", o);
    ev->transform().sizeDelta = {data.IconSize.x * 1.6f, 36};
    ev->transform().anchoredPosition = {0, data.IconSize.y * 0.5f + 20};
    ev->addComponent<engine::ui::Image>()->color = a.getColor("EventColor", {1, 0.85f, 0.3f, 1});
    addText(ev, "Text", "", 18);
    ev->setActive(false);
    auto* icon = o->addComponent<PlaceIcon>();
    icon->PlaceName = id.PlaceName;
    icon->PlacePoint = id.PlacePoint;
    icon->eventLabel = ev;
    // The listeners hold a handle and test it, so a click after the icon is destroyed does
    // nothing.
    engine::Handle<PlaceIcon> h(icon);
    // A tap shows the place's trip and names its events of today on the icon.
    button->onClick.addListener([h] {
      if (h) h->OnClick();
    });
    button->onClick.addListener([h] {
      if (h) h->ShowEventLabel();
    });
    icons.push_back(icon);
  }

  GameObject* info = GameObject::createUi("Info", root);
  info->transform().anchorMin = {0, 0};
  info->transform().anchorMax = {1, 0};
  info->transform().pivot = {0.5f, 0};
  info->transform().sizeDelta = {0, infoHeight};
  info->transform().anchoredPosition = {0, 0};
  info->addComponent<engine::ui::Image>()->color = a.getColor("InfoColor", {1, 1, 1, 1});
  GameObject* nameArea = GameObject::createUi("PlaceNameArea", info);
  // Name and cost on the left of the info area, the two buttons on its right.
  const float textWidth = data.WindowSize.x * 0.55f;
  // Places the texts 20 from the left edge, measured from the centre: a window 1000 wide gives a
  // width of 550 and a centre at -205, so the left edge is at -480.
  const float textX = -data.WindowSize.x * 0.5f + 20 + textWidth * 0.5f;
  nameArea->transform().sizeDelta = {textWidth, 50};
  nameArea->transform().anchoredPosition = {textX, 30};
  auto* nameText = addText(nameArea, "PlaceNameText", "", 28);
  nameText->color = engine::Color::black();
  GameObject* costArea = GameObject::createUi("TimeSpentArea", info);
  costArea->transform().sizeDelta = {textWidth, 50};
  costArea->transform().anchoredPosition = {textX, -30};
  auto* costText = addText(costArea, "TimeSpentText", "", 26);
  costText->color = engine::Color::black();
  auto* go =
      addButton(info, "GoButton", a.getText("GoText"), {180, 64},
                {data.WindowSize.x * 0.5f - 320, 0}, a.getColor("GoColor", {0.25f, 0.6f, 0.3f, 1}));
  // The phone that opens the window wires what its close button closes.
  addButton(info, "CloseApp", a.getText("CloseText"), {180, 64},
            {data.WindowSize.x * 0.5f - 120, 0}, a.getColor("CloseColor", {0.6f, 0.3f, 0.3f, 1}));

  // MapApp sits on the map object and not on the root, because its drag code moves its own
  // transform; the window and the info area stay still.
  auto* app = map->addComponent<MapApp>();
  app->placeIconList = icons;
  app->ShowPlaceNameText = nameText;
  app->ShowTimeSpentText = costText;
  app->Xmax = data.Xmax;
  app->Xmin = data.Xmin;
  app->Ymax = data.Ymax;
  app->Ymin = data.Ymin;
  engine::Handle<MapApp> ha(app);
  go->onClick.addListener([ha] {
    if (ha) ha->GoThere();
  });
  // Comes last because onEnable searches placeIconList and clears the texts, which must be
  // assigned by then.
  root->setActive(true);
  return root;
}

// The builder keeps its own copy of data, so it can make the window later, when the caller's
// object may be gone.
void registerMapApp(PhonePanel& phone, const MapAppData& data) {
  phone.RegisterApp(MapApp::kTemplateName, Authored::get("MapApp").getText("IconText"),
                    [data](engine::GameObject* parent) { return buildMapApp(parent, data); });
}

}  // namespace game
