// The pictures: every picture name that the menu, the worlds with each of their places, their
// phone, desk computer and map, the protagonists' walk, the reminders and the covers load is a
// file under resources/ that decodes, and every picture file under resources/ is loaded by one
// of them. The screens that this walk does not reach, or that are still being built, are listed
// below, each with the names it loads and the folder its pictures wait in; wiring a screen
// means taking its line out.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/displays/Reminder.h"
#include "core/interface/Portraits.h"
#include "core/interface/Templates.h"
#include "core/places/MapApp.h"
#include "core/places/PlaceData.h"
#include "core/player/WalkingPicture.h"
#include "core/scenes/Game.h"
#include "core/scenes/SceneData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Screens whose pictures are drawn but not yet shown: the names they load (by prefix) need not
// exist yet, and the picture folders they will show need not be loaded yet.
struct AwaitingScreen {
  const char* screen;
  std::vector<std::string> names;    // prefixes of the names it loads today
  std::vector<std::string> folders;  // folders of its pictures, under resources/
};
const AwaitingScreen kAwaiting[] = {
    {"people and objects drawn for labels the places do not hold yet",
     {},
     {"Enviroment/Objects/", "Enviroment/People/"}},
    {"the chat and the contact cards (the speech box shows the portraits of the people it "
     "meets), the shop's goods and the video lists",
     {},
     {"Enviroment/MyTalble/UI/Portrait/", "Enviroment/MyTalble/UI/Commoditise/", "xiaohu/Phone/"}},
    {"the endings", {}, {"Enviroment/Others/EnddingPic/"}},
    {"the make-up and the office's portraits",
     {},
     {"Feifei/Cosmetics/", "Feifei/ChracterPortrait/", "Feifei/DialoguePortrait/"}},
};

bool startsWithAny(const std::string& s, const std::vector<std::string>& prefixes) {
  for (const std::string& p : prefixes)
    if (s.rfind(p, 0) == 0) return true;
  return false;
}

// Every picture named under `o`, shown or hidden, with where it was found.
void collect(const engine::GameObject& o, const std::string& where,
             std::map<std::string, std::string>& names) {
  for (const auto& c : o.components()) {
    std::string sprite;
    if (auto* img = c->as<engine::ui::Image>()) sprite = img->sprite;
    if (auto* sr = c->as<engine::ui::SpriteRenderer>()) sprite = sr->sprite;
    if (auto* walk = c->as<WalkingPicture>())
      for (const std::string& p : walk->Pictures()) names.emplace(p, where + ", walking");
    if (auto* r = c->as<Reminder>())
      for (const std::string* p : {&r->PhoneNormalImage, &r->PhoneActiveImage,
                                   &r->ComputerNormalImage, &r->ComputerActiveImage})
        if (!p->empty()) names.emplace(*p, where + ": " + o.name() + "'s reminder");
    if (!sprite.empty()) names.emplace(sprite, where + ": " + o.name());
  }
  for (const auto& ch : o.children()) collect(*ch, where, names);
}

void collectScene(engine::Runtime& rt, const std::string& where,
                  std::map<std::string, std::string>& names) {
  for (const auto& root : rt.scenes().activeScene()->roots()) collect(*root, where, names);
}

// What the game loads: the menu and each world as built and run for a moment, each of the
// world's places, and the covers made on demand.
std::map<std::string, std::string> loadedPictures() {
  testing_support::TempDataFolder folder;
  std::map<std::string, std::string> names;
  engine::Runtime rt;
  registerScenes(rt.scenes());
  rt.scenes().loadNow("00-Menu");
  rt.steps(3);
  collectScene(rt, "the menu", names);
  for (const char* scene : {"01-PipiWorld", "02-XiaohuWorld", "03-FeifeiWorld"}) {
    rt.scenes().loadNow(scene);
    rt.steps(3);
    collectScene(rt, scene, names);
    engine::GameObject* holder = engine::GameObject::create("Places");
    engine::GameObject* map = engine::GameObject::createUi("Map", nullptr);
    if (std::optional<WorldSceneData> d = loadWorldScene(scene)) {
      for (const PlaceData& p : d->Places) buildPlace(holder, p);
      buildMapApp(map, d->Map);
    }
    engine::GameObject* covers = engine::GameObject::createUi("Covers", nullptr);
    buildDayCover(covers);
    buildBlackCover(covers);
    rt.step();
    collect(*holder, std::string(scene) + ", its places", names);
    collect(*covers, std::string(scene) + ", the covers", names);
    collect(*map, std::string(scene) + ", the map", names);
  }
  rt.scenes().unloadAll();
  return names;
}

TEST(PictureContent, EveryPictureLoadedIsAFileThatDecodes) {
  const std::map<std::string, std::string> names = loadedPictures();
  ASSERT_FALSE(names.empty());
  std::set<std::string> awaited;  // the prefixes some name still falls under
  for (const auto& [name, where] : names) {
    SCOPED_TRACE(name + " (" + where + ")");
    bool waits = false;
    for (const AwaitingScreen& a : kAwaiting)
      for (const std::string& prefix : a.names)
        if (name.rfind(prefix, 0) == 0) waits = true, awaited.insert(prefix);
    if (waits) continue;
    const std::optional<fs::path> file = engine::Resources::resolve(name, {".png", ".jpg", ".svg"});
    ASSERT_TRUE(file.has_value()) << "no such picture";
    const engine::sdl::DecodedPicture d = engine::sdl::decodePicture(*file, 64, 64);
    EXPECT_NE(d.surface, nullptr) << d.error;
  }
  // A screen that loads none of its listed names any more has been wired: its line goes.
  for (const AwaitingScreen& a : kAwaiting)
    for (const std::string& prefix : a.names)
      EXPECT_TRUE(awaited.count(prefix)) << a.screen << " no longer loads " << prefix;
}

TEST(PictureContent, EveryPictureFileIsLoadedOrAwaitsItsScreen) {
  const std::map<std::string, std::string> names = loadedPictures();
  const fs::path root = engine::Resources::root();
  std::vector<std::string> folders;
  for (const AwaitingScreen& a : kAwaiting)
    folders.insert(folders.end(), a.folders.begin(), a.folders.end());
  int pictures = 0;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".svg" && ext != ".png" && ext != ".jpg")) continue;
    ++pictures;
    std::string name = fs::relative(e.path(), root).replace_extension().generic_string();
    if (startsWithAny(name, folders)) continue;
    EXPECT_TRUE(names.count(name)) << name << " is loaded by nothing";
  }
  EXPECT_GT(pictures, 0);
}

// The speech box shows the speaker's portrait beside it: every person who stands in a place of
// a world has one in that world.
TEST(PictureContent, EveryPersonOfThePlacesHasAPortrait) {
  for (const char* scene : {"01-PipiWorld", "02-XiaohuWorld", "03-FeifeiWorld"}) {
    const std::optional<WorldSceneData> d = loadWorldScene(scene);
    ASSERT_TRUE(d.has_value()) << scene;
    int people = 0;
    for (const PlaceData& p : d->Places)
      for (const LabelData& l : p.Labels) {
        if (l.Kind != NpcLabelType::Character) continue;
        ++people;
        EXPECT_FALSE(portraitSpriteIfDrawn(d->WhosWorld, l.Name).empty())
            << scene << ": " << l.Name << " of " << p.PlaceName << " has no portrait ("
            << portraitSprite(d->WhosWorld, l.Name) << ")";
      }
    EXPECT_GT(people, 0) << scene;
  }
}

}  // namespace
}  // namespace game
