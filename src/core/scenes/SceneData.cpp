/*
 * Parses the menu and world scene files into plain data records that the scene builders read. The
 * load functions fetch the text and hand it to the matching parse function, which returns nothing
 * when the document or an element it cannot do without is missing. Smaller faults are logged and
 * passed over, so the record keeps its initial value or lacks that one entry. The lookups on the
 * finished records return pointers into them, or null.
 */
#include "core/scenes/SceneData.h"

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Xml.h"
#include "engine/XmlNumbers.h"

namespace game {

namespace {

using engine::Log;

// Checked: a value that is not a finite number within the content's range is refused.
float floatAttr(pugi::xml_node n, const char* name, float def, std::string_view where) {
  return engine::xml::floatAttribute(n, name, def, where);
}

std::string text(pugi::xml_node n) { return engine::xml::innerText(n); }

}  // namespace

// Matches the whole name, case included. On failure out is left untouched, and parseWorldScene
// counts on the same behaviour in parsePackageFor to keep a field's initial value.
bool parseMainCharacterName(const std::string& s, MainCharacterName& out) {
  static const std::pair<const char*, MainCharacterName> kNames[] = {
      {"Pipi", MainCharacterName::Pipi},
      {"Xiaohu", MainCharacterName::Xiaohu},
      {"Feifei", MainCharacterName::Feifei}};
  for (auto& [n, v] : kNames)
    if (s == n) {
      out = v;
      return true;
    }
  return false;
}

bool parsePackageFor(const std::string& s, PackageFor& out) {
  static const std::pair<const char*, PackageFor> kNames[] = {
      {"ForTamsel", PackageFor::ForTamsel},
      {"ForBrellow", PackageFor::ForBrellow},
      {"ForIos", PackageFor::ForIos}};
  for (auto& [n, v] : kNames)
    if (s == n) {
      out = v;
      return true;
    }
  return false;
}

// The names are compared byte for byte, so the scene file must spell them exactly as in this
// table.
bool parseSkillType(const std::string& s, SkillType& out) {
  static const std::pair<const char*, SkillType> kNames[] = {{"打游戏", SkillType::打游戏},
                                                             {"音乐", SkillType::音乐},
                                                             {"英语", SkillType::英语},
                                                             {"美术", SkillType::美术}};
  for (auto& [n, v] : kNames)
    if (s == n) {
      out = v;
      return true;
    }
  return false;
}

// Falls back to the id, so a button is never left without a caption: with no entry for "Quit" it
// reads "Quit". An entry whose text is empty is returned as it is.
std::string MenuSceneData::buttonText(const std::string& id) const {
  auto it = Buttons.find(id);
  if (it != Buttons.end()) return it->second;
  Log::warning("menu scene: no text for the button " + id);
  return id;
}

// The pointer is into this record's own vector, so it lasts only while the record lives and the
// vector is unchanged. With two entries for one protagonist the first is found. Callers must be
// ready for null.
const ProtagonistData* MenuSceneData::protagonist(MainCharacterName who) const {
  for (const ProtagonistData& p : Protagonists)
    if (p.Name == who) return &p;
  return nullptr;
}

const PlaceData* WorldSceneData::findPlace(const std::string& name) const {
  for (const PlaceData& p : Places)
    if (p.PlaceName == name) return &p;
  return nullptr;
}

// Only an unparsable document or a missing Menu element fails the whole scene. Any other absent
// node is a null pugixml handle, which reads as empty text, so those fields need no checks.
std::optional<MenuSceneData> parseMenuScene(std::string_view source, std::string_view nameForLog) {
  auto doc = engine::xml::parse(source, nameForLog);
  if (!doc) return std::nullopt;
  pugi::xml_node menu = doc->child("Scene").child("Menu");
  if (!menu) {
    Log::error(std::string(nameForLog) + ": no <Scene><Menu> element");
    return std::nullopt;
  }
  MenuSceneData d;
  d.Title = text(menu.child("Title"));
  d.Subtitle = text(menu.child("Subtitle"));
  d.VideoCaption = text(menu.child("VideoCaption"));
  // Tested first because an absent attribute would read as "" and wipe the text the record starts
  // with.
  if (menu.attribute("LoadingText")) d.LoadingText = menu.attribute("LoadingText").value();
  d.BrellowUrl = menu.attribute("BrellowUrl").value();
  d.Background = menu.attribute("Background").value();
  for (pugi::xml_node b : menu.children("Button")) {
    std::string id = b.attribute("Id").value();
    if (id.empty()) {
      Log::warning(std::string(nameForLog) + ": a <Button> without Id is skipped");
      continue;
    }
    // A repeated Id overwrites the earlier text, so the last one counts.
    d.Buttons[id] = b.attribute("Text").value();
  }
  for (pugi::xml_node p : menu.children("Protagonist")) {
    ProtagonistData pd;
    std::string name = p.attribute("Name").value();
    if (!parseMainCharacterName(name, pd.Name)) {
      Log::warning(std::string(nameForLog) + ": unknown protagonist \"" + name + "\" skipped");
      continue;
    }
    pd.Title = p.attribute("Title").value();
    pd.Locked = p.attribute("Locked").value();
    pd.Card = p.attribute("Card").value();
    pd.Description = text(p);
    d.Protagonists.push_back(std::move(pd));
  }
  pugi::xml_node g = menu.child("Gallery");
  d.GalleryTitle = g.attribute("Title").value();
  d.GalleryClose = g.attribute("Close").value();
  d.GalleryEmpty = g.attribute("Empty").value();
  return d;
}

std::optional<WorldSceneData> parseWorldScene(std::string_view source,
                                              std::string_view nameForLog) {
  auto doc = engine::xml::parse(source, nameForLog);
  if (!doc) return std::nullopt;
  std::string where(nameForLog);
  pugi::xml_node scene = doc->child("Scene");
  pugi::xml_node world = scene.child("World");
  if (!scene || !world) {
    Log::error(where + ": no <Scene><World> element");
    return std::nullopt;
  }
  WorldSceneData d;
  d.SceneName = scene.attribute("Name").value();
  // The one value here with no fallback: the pictures of the places, labels and map are chosen by
  // it further down, so it must be known before them.
  if (std::string s = world.attribute("WhosWorld").value();
      !parseMainCharacterName(s, d.WhosWorld)) {
    Log::error(where + ": WhosWorld=\"" + s + "\" names no protagonist");
    return std::nullopt;
  }
  // An absent attribute is accepted silently; the warning is for one that is present but unknown.
  // Either way the field keeps its initial value.
  if (pugi::xml_attribute a = world.attribute("PackageFor");
      a && !parsePackageFor(a.value(), d.packageFor))
    Log::warning(where + ": unknown PackageFor \"" + std::string(a.value()) + "\", ForTamsel used");
  if (pugi::xml_attribute a = world.attribute("FirstSchoolYear");
      a && !parseSchoolYear(a.value(), d.FirstSchoolYear))
    Log::warning(where + ": unknown FirstSchoolYear \"" + std::string(a.value()) +
                 "\", 第一学年 used");
  d.ChannelLabel = world.attribute("ChannelLabel").value();
  if (pugi::xml_attribute a = world.attribute("FirstPlace")) d.FirstPlace = a.value();

  pugi::xml_node player = scene.child("Player");
  // Each field passes its present value as the default, so the starting numbers live in the
  // record's definition and not here.
  d.MovingSpeed = floatAttr(player, "MovingSpeed", d.MovingSpeed, where);
  d.MinDistance = floatAttr(player, "MinDistance", d.MinDistance, where);
  d.PlayerPosition.x = floatAttr(player, "X", d.PlayerPosition.x, where);
  d.PlayerPosition.y = floatAttr(player, "Y", d.PlayerPosition.y, where);
  for (pugi::xml_node s : player.children("Skill")) {
    Skill skill;
    std::string name = s.attribute("Name").value();
    if (!parseSkillType(name, skill.SkillName)) {
      Log::warning(where + ": unknown skill \"" + name + "\" skipped");
      continue;
    }
    skill.SkillValue = floatAttr(s, "Value", 0, where);
    d.Skills.push_back(std::move(skill));
  }
  for (pugi::xml_node t : scene.child("Intro").children("Text")) d.IntroTexts.push_back(text(t));
  // Zero is the default asked for, so an absent speed, a zero and a negative one all end in the
  // warning, and OutdoorSpeed keeps its initial value. Speed="0" is therefore no way to stop the
  // box.
  if (const float speed = floatAttr(scene.child("OutdoorAttributes"), "Speed", 0, where);
      speed > 0)
    d.OutdoorSpeed = speed;
  else
    Log::warning(where + ": no usable OutdoorAttributes Speed; the outdoor box slides at " +
                 std::to_string(static_cast<int>(d.OutdoorSpeed)));

  std::set<std::string> names;
  for (pugi::xml_node p : scene.child("Places").children("Place")) {
    std::optional<PlaceData> place = parsePlace(p);
    if (!place) continue;
    // A background named in the file wins; the one derived from the world and the place name only
    // fills a gap.
    if (place->BackgroundSprite.empty())
      place->BackgroundSprite = placeBackgroundSprite(d.WhosWorld, place->PlaceName);
    for (LabelData& label : place->Labels) labelPicture(d.WhosWorld, label);
    // The set takes its own copy of the name, so moving the place away afterwards is harmless.
    // Places named A, B, A leave A, B in file order.
    if (!names.insert(place->PlaceName).second) {
      // The first of a name is the one travel finds; a second could never be reached.
      Log::warning(where + ": a second place named " + place->PlaceName + " is skipped");
      continue;
    }
    d.Places.push_back(std::move(*place));
  }
  if (pugi::xml_node m = scene.child("MapApp")) d.Map = parseMapApp(m);
  // Stands outside the condition above so that a scene without a MapApp element gets its world's
  // map picture too.
  if (d.Map.MapSprite.empty()) d.Map.MapSprite = mapSprite(d.WhosWorld);
  for (pugi::xml_node b : scene.child("Bars").children("Bar"))
    d.Bars.push_back({b.attribute("Property").value(), b.attribute("Caption").value(),
                      b.attribute("Icon").value()});
  // Has to wait until the places are collected, and also reports a first place that was dropped on
  // the way. The record is still returned, so a caller cannot take the first place for granted.
  if (!d.findPlace(d.FirstPlace))
    Log::error(where + ": the first place " + d.FirstPlace + " is missing");
  return d;
}

// Unreadable text and a failed parse look the same to the caller. buildMenuScene answers both with
// an empty record and still builds the menu. The resource path doubles as the name in the log
// lines.
std::optional<MenuSceneData> loadMenuScene(const std::string& sceneName) {
  std::optional<std::string> t = engine::Resources::loadText("Scenes/" + sceneName);
  if (!t) return std::nullopt;
  return parseMenuScene(*t, "Scenes/" + sceneName);
}

std::optional<WorldSceneData> loadWorldScene(const std::string& sceneName) {
  std::optional<std::string> t = engine::Resources::loadText("Scenes/" + sceneName);
  if (!t) return std::nullopt;
  return parseWorldScene(*t, "Scenes/" + sceneName);
}

}  // namespace game
