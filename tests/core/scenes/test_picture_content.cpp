// The pictures: every picture name that the menu, the worlds with each of their places, their
// phone, desk computer and map, the protagonists' walk, the reminders and the covers load is a
// file under resources/ that decodes, and every picture file under resources/ is loaded by one
// of them. The screens that show a picture per content entry (the speech box's and the chat's
// portraits, the shop's goods, the video tiles, the make-up, the endings, the office) name
// theirs from the content documents, as the screens do. The screens that are still being built
// are listed below, each with the names it loads and the folder its pictures wait in; wiring a
// screen means taking its line out.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/MakeUp.h"
#include "characters/SingleCosmetic.h"
#include "core/displays/Reminder.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/Portraits.h"
#include "core/interface/Templates.h"
#include "core/places/MapApp.h"
#include "core/places/PlaceData.h"
#include "core/player/WalkingPicture.h"
#include "core/scenes/Authored.h"
#include "core/scenes/Game.h"
#include "core/scenes/SceneData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "phone/BiliBiliVideo.h"
#include "phone/CommodityDisplay.h"
#include "phone/Goods.h"
#include "phone/SingleProject.h"
#include "phone/VErivProject.h"
#include "phone/VideoCatalogue.h"
#include "studies/AchivementRecord.h"
#include "studies/AfterGraduate.h"
#include "studies/DialogueArea.h"
#include "studies/OfficeDialogueBox.h"
#include "studies/OfficeDialougeManager.h"
#include "studies/ThesisDefense.h"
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

// The pictures the screens show one per content entry, named as those screens name them.
void addContentPictures(std::map<std::string, std::string>& names) {
  constexpr MainCharacterName kWorlds[] = {MainCharacterName::Pipi, MainCharacterName::Xiaohu,
                                           MainCharacterName::Feifei};
  // The speech box, the chat and the contact cards: each person of the world and the
  // protagonist.
  if (auto doc = InteractiveManager::LoadXml("CharacterSetting"))
    for (MainCharacterName world : kWorlds) {
      names.emplace(portraitSprite(world, kMyPortraitName), "the chat: my own bubbles");
      const pugi::xml_node section = InteractiveManager::SelectMainCharacterNode(*doc, world);
      for (pugi::xml_node c : section.children("Character"))
        names.emplace(portraitSprite(world, c.attribute("Name").value()),
                      "the speech box and the chat");
    }
  // The shop's goods cards and its detail pane.
  if (auto doc = InteractiveManager::LoadXml(Goods::kDocument))
    for (MainCharacterName world : kWorlds) {
      Goods goods;
      goods.ReadCommodities(InteractiveManager::SelectMainCharacterNode(*doc, world));
      for (const Commodity& c : goods.CommodityList)
        names.emplace(kCommodityPictureFolder + c.CommodityName, "the shop");
    }
  // The video site's tiles and their level badges.
  if (auto doc = InteractiveManager::LoadXml(VideoCatalogue::kDocument)) {
    VideoCatalogue videos;
    videos.LoadVideoInfo(*doc);
    for (const Video& v : videos.VideoList)
      names.emplace(BiliBiliVideo::kPictureFolder + videoTypeName(v.videoType) + v.VideoLevel,
                    "the video site: " + v.VideoName);
  }
  for (const char* key : {"Level1Sprite", "Level2Sprite", "Level3Sprite"})
    names.emplace(Authored::get("Bilibili").getString(key, ""), "the video site's badges");
  // The make-up table.
  if (auto doc = InteractiveManager::LoadXml("CosmeticSetting"))
    for (const CosmeticClass& item : MakeUp::ReadCatalogue(*doc))
      names.emplace(SingleCosmetic::PictureOf(item), "the make-up table");
  // The gallery and the ending screen.
  for (const Endding& e : achivement_record::LoadEndingDocument())
    names.emplace(AfterGraduate::kPictureFolder + e.EnddingName, "the endings");
  // The coding app's project list.
  for (VErivProjectType t : {VErivProjectType::脚本, VErivProjectType::插件, VErivProjectType::应用,
                             VErivProjectType::游戏})
    names.emplace(SingleProject::kTypePictureFolder + std::string(projectTypeName(t)),
                  "the coding app's projects");
  // The office's colleagues, in its dialogue and beside the work result.
  for (const char* colleague : OfficeDialougeManager::kColleagues) {
    names.emplace(CharacterPortrait::kPictureFolder + std::string(colleague),
                  "the office's people");
    names.emplace(OfficeDialogueBox::kPictureFolder + std::string(colleague), "the office's box");
  }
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
  // The thesis defence and the graduation that follows it.
  engine::GameObject* thesis = engine::GameObject::createUi("Thesis", nullptr);
  engine::GameObject* defence = buildThesisDefense(thesis);
  rt.step();
  collect(*thesis, "the thesis defence", names);
  if (auto* d = defence->getComponent<ThesisDefense>())
    names.emplace(d->GraduationSprite, "the graduation");
  rt.scenes().unloadAll();
  addContentPictures(names);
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
