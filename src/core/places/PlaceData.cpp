/*
 * Turns a place's XML element into a PlaceData record, and such a record into a tree of world
 * objects. The record is the only thing the two halves share: parsePlace fills it, labelPicture
 * adds each label's picture path and size for a given world, and buildPlace reads it without
 * changing it, so one record can be built from again and again. labelPicture has to run between
 * the two, or the labels come out as placeholders. Bad values in the XML are logged and replaced
 * rather than stopping the parse; a place without a name is the exception and gives no record.
 */
#include "core/places/PlaceData.h"

#include "characters/NpcLabel.h"
#include "core/hub/MyBed.h"
#include "core/hub/MyTable.h"
#include "studies/StudentUnion.h"
#include "core/places/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PictureSize.h"
#include "engine/Resources.h"
#include "engine/Physics2D.h"
#include "engine/XmlNumbers.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextMesh.h"

namespace game {

namespace {

// Number attributes: absent gives the default silently; malformed, non-finite or out-of-range
// ones are logged and give the default.
float floatAttr(pugi::xml_node n, const char* name, float def, const std::string& where) {
  return engine::xml::floatAttribute(n, name, def, where);
}

int intAttr(pugi::xml_node n, const char* name, int def, const std::string& where) {
  return engine::xml::intAttribute(n, name, def, where);
}

// Matches exact spellings only, so "TRUE" or "yes" is logged and gives the default. An attribute
// that is present but empty is logged too, while an absent one is silent.
bool boolAttr(pugi::xml_node n, const char* name, bool def, const std::string& where) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return def;
  std::string s = a.value();
  if (s == "true" || s == "True" || s == "1") return true;
  if (s == "false" || s == "False" || s == "0") return false;
  engine::Log::warning(where + ": " + name + "=\"" + s + "\" is not true or false");
  return def;
}

// A missing element gives nullopt, not `def`: the defaults only fill in attributes left off an
// element that is there. With the left wall's defaults, <LeftWall X="-7"/> gives centre (-7, 0)
// and size 1 x 20, while no <LeftWall> at all means no wall.
std::optional<AreaData> areaChild(pugi::xml_node place, const char* name, AreaData def,
                                  const std::string& where) {
  pugi::xml_node n = place.child(name);
  if (!n) return std::nullopt;
  AreaData a;
  a.position = {floatAttr(n, "X", def.position.x, where), floatAttr(n, "Y", def.position.y, where)};
  a.size = {floatAttr(n, "Width", def.size.x, where), floatAttr(n, "Height", def.size.y, where)};
  return a;
}

// On an unknown name `out` is left as it was, which is how a label with a bad Kind stays an Item.
bool parseKind(const std::string& s, NpcLabelType& out) {
  if (s == "Character")
    out = NpcLabelType::Character;
  else if (s == "Item")
    out = NpcLabelType::Item;
  else if (s == "Nobody")
    out = NpcLabelType::Nobody;
  else
    return false;
  return true;
}

engine::GameObject* areaObject(engine::GameObject* parent, const char* name, const AreaData& a,
                               bool trigger) {
  engine::GameObject* o = engine::GameObject::create(name, parent);
  // Relative to the parent, so the authored numbers are world positions only while the holder, the
  // root and "Labels" sit at the origin without scale.
  o->transform().localPosition = {a.position.x, a.position.y, 0};
  auto* c = o->addComponent<engine::Collider2D>();
  c->size = a.size;
  c->isTrigger = trigger;
  return o;
}

constexpr std::string_view kPeoplePictures = "Enviroment/People/";

// The place's layers in front of its backdrop: objects, then the people standing at them (a
// canteen's cook before her counter), then the protagonist (5).
constexpr int kObjectsOrder = 0;
constexpr int kPeopleOrder = 1;

// The picture of a label, the desk or the bed, looked up by its name (a named placeholder when
// the picture is not supplied).
void picture(engine::GameObject* o, const std::string& sprite, engine::Vec2 size,
             int sortingOrder = kObjectsOrder) {
  auto* sr = o->addComponent<engine::ui::SpriteRenderer>();
  sr->sprite = sprite;
  sr->size = size;
  sr->sortingOrder = sortingOrder;
}

// A picture of `size` world units centred on `o` across, its bottom on the feet line, in a child
// so that it keeps its own size whatever the trigger area of `o`.
void standingPicture(engine::GameObject* o, const std::string& sprite, engine::Vec2 size,
                     int sortingOrder = kObjectsOrder) {
  engine::GameObject* p = engine::GameObject::create("Picture", o);
  // The child's position is relative to `o`, so the height of `o` is taken off again. For a
  // picture 2 units tall on an object at y = -1 this gives -3.4 + 1 + 1 = -1.4, which is -2.4 in
  // the world and puts the bottom edge at -3.4. It counts only the local y of `o`, so the objects
  // above it must be at y = 0.
  p->transform().localPosition = {0, kFeetLineY + size.y * 0.5f - o->transform().localPosition.y,
                                  0};
  picture(p, sprite, size, sortingOrder);
}

// The desk's and the bed's pictures, the same in every dormitory; a placeholder of the area's
// size when the picture is missing.
void furniturePicture(engine::GameObject* o, const std::string& sprite, engine::Vec2 area) {
  // The picture's own size wins over the authored area: 400 x 600 drawing units become 2 x 3 world
  // units, whatever the trigger measures. Only the placeholder is centred on the area and takes
  // its size.
  if (std::optional<engine::Vec2> size = engine::pictureSize(sprite))
    standingPicture(o, sprite, *size * (1 / kLabelPictureUnitsPerWorldUnit));
  else
    picture(o, sprite, area);
}

}  // namespace

bool parseLabelDisplayType(const std::string& name, LabelDisplayType& out) {
  // Names are compared with case, and `out` is untouched when none matches, so the caller has to
  // handle false itself.
  static const std::pair<const char*, LabelDisplayType> kNames[] = {
      {"Always", LabelDisplayType::Always},
      {"Random", LabelDisplayType::Random},
      {"Event", LabelDisplayType::Event},
      {"Character", LabelDisplayType::Character},
      {"Year", LabelDisplayType::Year}};
  for (auto& [n, t] : kNames)
    if (name == n) {
      out = t;
      return true;
    }
  return false;
}

// Only joins the path; whether the picture exists is not checked here.
std::string placeBackgroundSprite(MainCharacterName world, const std::string& placeName) {
  return "Enviroment/Places/" + mainCharacterKey(world) + "/" + placeName;
}

void labelPicture(MainCharacterName world, LabelData& label) {
  const std::string person = std::string(kPeoplePictures) + mainCharacterKey(world) + "/" + label.Name;
  // The person's figure is tried first, so a name with both a figure and an object picture shows
  // the figure. The label's Kind plays no part in the choice.
  label.Picture = engine::Resources::exists(person)
                      ? person
                      : "Enviroment/Objects/" + mainCharacterKey(world) + "/" + label.Name;
  // Cleared first, so a record used before for another world does not keep that world's size when
  // this picture is missing or can't be measured. buildPlace takes a zero size as the sign to draw
  // a placeholder.
  label.PictureSize = {};
  if (!engine::Resources::exists(label.Picture)) return;  // drawn as a placeholder, logged then
  if (std::optional<engine::Vec2> size = engine::pictureSize(label.Picture))
    label.PictureSize = *size * (1 / kLabelPictureUnitsPerWorldUnit);
}

// The pointer goes into Labels and is invalid once a label is added that makes the vector grow, so
// use it at once and don't keep it.
const LabelData* PlaceData::findLabel(const std::string& name) const {
  for (const LabelData& l : Labels)
    if (l.Name == name) return &l;
  return nullptr;
}

std::optional<PlaceData> parsePlace(pugi::xml_node node) {
  PlaceData d;
  d.PlaceName = node.attribute("Name").value();
  if (d.PlaceName.empty()) {
    engine::Log::error("A place without a Name is left out");
    return std::nullopt;
  }
  const std::string where = "Place " + d.PlaceName;
  d.IsCameraFix = boolAttr(node, "CameraFix", false, where);
  d.CameraMinX = floatAttr(node, "CameraMinX", 0, where);
  d.CameraMaxX = floatAttr(node, "CameraMaxX", 0, where);
  // The value is only checked for the warning. placeOpenType is not assigned here and keeps its
  // initial Always.
  std::string openType = node.attribute("OpenType").as_string("Always");
  if (openType != "Always")
    engine::Log::warning(where + ": unknown OpenType \"" + openType + "\", taken as Always");
  d.PlaceOpenTime = intAttr(node, "OpenTime", 0, where);
  d.PlaceCloseTime = intAttr(node, "CloseTime", 24, where);
  d.IsDayNightChange = boolAttr(node, "DayNightChange", false, where);
  d.BackgroundSprite = node.attribute("Background").value();
  // The Background attribute and the Background child are separate things: the attribute names the
  // sprite, the child gives its area. Without the child the record's initial 20 x 10 area at the
  // origin stays.
  if (auto bg = areaChild(node, "Background", d.Background, where)) d.Background = *bg;
  d.LeftWall = areaChild(node, "LeftWall", {{-9, 0}, {1, 20}}, where);
  d.RightWall = areaChild(node, "RightWall", {{9, 0}, {1, 20}}, where);
  d.Desk = areaChild(node, "Desk", {{0, 0}, {2, 2}}, where);
  d.Bed = areaChild(node, "Bed", {{0, 0}, {2, 2}}, where);
  d.OfficeDoor = areaChild(node, "StudentUnion", {{0, 0}, {1.5f, 3}}, where);

  for (pugi::xml_node g : node.children("Group")) {
    LabelGroupData group;
    std::string type = g.attribute("Type").as_string("Always");
    if (!parseLabelDisplayType(type, group.Type)) {
      // Kept with a value no rule knows, so its labels stay hidden, as an unknown rule must.
      engine::Log::warning(where + ": unknown group Type \"" + type + "\"; its labels stay hidden");
      // An enum class without a stated type is based on int, so -1 is a valid value to hold and
      // equals none of the enumerators 0 to 4.
      group.Type = static_cast<LabelDisplayType>(-1);
    }
    group.RandomRate = intAttr(g, "RandomRate", 0, where);
    group.AbsentWhenEventHappen = boolAttr(g, "AbsentWhenEvent", false, where);
    group.AbsentEventName = g.attribute("AbsentEvent").value();
    group.AppearWhenEventHappen = boolAttr(g, "AppearWhenEvent", false, where);
    group.AppearEventName = g.attribute("AppearEvent").value();
    group.CharacterName = g.attribute("Character").value();
    group.AppearYear = intAttr(g, "AppearYear", 1, where);
    for (pugi::xml_node l : g.children("Label")) {
      std::string name = l.attribute("Name").value();
      if (name.empty()) {
        engine::Log::warning(where + ": a label without a Name is left out");
        continue;
      }
      // Added before the duplicate check, so that a later group still lists the label. If two
      // groups both name "书架", Labels holds it once and each group's LabelNames has it, which lets
      // both rules act on the one object.
      group.LabelNames.push_back(name);
      if (d.findLabel(name)) continue;  // a second rule over the same label
      LabelData label;
      label.Name = name;
      label.Text = l.attribute("Text").as_string(name.c_str());
      std::string kind = l.attribute("Kind").as_string("Item");
      if (!parseKind(kind, label.Kind))
        engine::Log::warning(where + ": label " + name + " has unknown Kind \"" + kind + "\"");
      label.Position = {floatAttr(l, "X", 0, where), floatAttr(l, "Y", 0, where)};
      label.TriggerSize = {floatAttr(l, "Width", 1, where), floatAttr(l, "Height", 1, where)};
      if (pugi::xml_node opts = l.child("Options")) {
        label.OptionsDocument = std::make_shared<pugi::xml_document>();
        // A pugi::xml_node is only a handle into its document, so the options are deep-copied into
        // a document the label owns a share of. Copies of the label share that document too: a
        // change made through one copy's nodes shows in the others.
        pugi::xml_node copy = label.OptionsDocument->append_copy(opts);
        for (pugi::xml_node o : copy.children())
          if (o.type() == pugi::node_element) label.Options.push_back(o);
      }
      d.Labels.push_back(std::move(label));
    }
    d.Groups.push_back(std::move(group));
  }
  for (pugi::xml_node b : node.children("Board")) {
    BoardData board;
    const std::string type = b.attribute("Type").as_string("TeachingBuilding");
    if (!parseBlackBroadType(type, board.Type))
      engine::Log::warning(where + ": unknown board Type \"" + type +
                           "\", taken as TeachingBuilding");
    board.BuildingName = b.attribute("BuildingName").value();
    board.Text = b.attribute("Text").value();
    board.Position = {floatAttr(b, "X", 0, where), floatAttr(b, "Y", 0, where)};
    d.Boards.push_back(std::move(board));
  }
  return d;
}

engine::GameObject* buildPlace(engine::GameObject* holder, const PlaceData& data) {
  using engine::GameObject;
  GameObject* root = GameObject::create(data.PlaceName, holder);
  // Fill the place's component before its first frame: build the children first.
  GameObject* bg = GameObject::create("Background", root);
  bg->transform().localPosition = {data.Background.position.x, data.Background.position.y, 0};
  auto* sr = bg->addComponent<engine::ui::SpriteRenderer>();
  // Used as it stands. parsePlace leaves it empty when the attribute is absent, so the world's
  // picture path has to be filled in before building.
  sr->sprite = data.BackgroundSprite;
  sr->size = data.Background.size;
  // Far behind the pictures at 0 and 1, the protagonist at 5 and the texts at 10.
  sr->sortingOrder = -100;

  if (data.LeftWall) areaObject(root, "LeftWall", *data.LeftWall, false);
  if (data.RightWall) areaObject(root, "RightWall", *data.RightWall, false);
  if (data.Desk) {
    GameObject* desk = areaObject(root, "MyTable", *data.Desk, true);
    furniturePicture(desk, "Enviroment/Objects/书桌", data.Desk->size);
    attachMyTable(desk);
  }
  if (data.Bed) {
    GameObject* bed = areaObject(root, "MyBed", *data.Bed, true);
    furniturePicture(bed, "Enviroment/Objects/床", data.Bed->size);
    attachMyBed(bed);
  }
  if (data.OfficeDoor) {
    GameObject* door = areaObject(root, "StudentUnion", *data.OfficeDoor, true);
    furniturePicture(door, "Enviroment/Objects/Feifei/学生会办公室", data.OfficeDoor->size);
    attachStudentUnion(door);
  }

  for (const BoardData& b : data.Boards) {
    GameObject* o = GameObject::create("BlackBroad", root);
    o->transform().localPosition = {b.Position.x, b.Position.y, 0};
    auto* tm = o->addComponent<engine::ui::TextMesh>();
    tm->text = b.Text;
    tm->sortingOrder = 10;
    auto* board = o->addComponent<BlackBroad>();
    board->blackBroadType = b.Type;
    board->BuildingName = b.BuildingName;
    // The component gets the same text mesh that shows the authored text, so what it writes later
    // replaces that text in place.
    board->text = tm;
  }

  GameObject* labels = GameObject::create("Labels", root);
  // Goes over Labels, not the groups, so a label named by several groups still gets a single
  // object.
  for (const LabelData& l : data.Labels) {
    GameObject* o = areaObject(labels, l.Name.c_str(), {l.Position, l.TriggerSize}, true);
    // Either no picture was looked up or its size is unknown. The placeholder is centred on the
    // trigger area at 0.8 of it: 1.5 x 2 gives 1.2 x 1.6.
    if (l.Picture.empty() || l.PictureSize.x <= 0 || l.PictureSize.y <= 0) {
      // A named placeholder, under the picture's name once the world has given it one.
      picture(o, l.Picture.empty() ? "Enviroment/Labels/" + l.Name : l.Picture,
              l.TriggerSize * 0.8f);
    } else {
      // Person or object is told by the path prefix that labelPicture put there, so both must go
      // on using kPeoplePictures; otherwise people would be drawn in the objects' layer.
      standingPicture(o, l.Picture, l.PictureSize,
                      l.Picture.starts_with(kPeoplePictures) ? kPeopleOrder : kObjectsOrder);
    }
    GameObject* name = GameObject::create("Name", o);
    // 0.3 above the top edge of the trigger area, whatever the picture's height: a trigger 2 high
    // puts the name 1.3 above the label's centre.
    name->transform().localPosition = {0, l.TriggerSize.y * 0.5f + 0.3f, 0};
    auto* tm = name->addComponent<engine::ui::TextMesh>();
    tm->text = l.Text;
    tm->sortingOrder = 10;
    attachNpcLabel(o, l);
  }

  auto* scene = root->addComponent<GameScenes>();
  // Comes last because the rules are tied to the label objects, which must already stand under the
  // root.
  applyPlaceData(*scene, root, data);
  return root;
}

}  // namespace game
