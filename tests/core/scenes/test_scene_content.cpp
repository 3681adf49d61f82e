// The authored scene files: every name the code looks up exists in every world, and the
// geometry leaves the protagonist somewhere to stand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "core/displays/DisplayBar.h"
#include "core/hub/InteractiveManager.h"
#include "core/places/MapApp.h"
#include "core/places/PlaceManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "core/scenes/Authored.h"
#include "core/scenes/Game.h"
#include "core/scenes/SceneData.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Xml.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "phone/Bilibili.h"
#include "phone/Brellow.h"
#include "phone/CommodityBox.h"
#include "phone/EmailPanel.h"
#include "phone/LOLLancher.h"
#include "phone/MyComputerPanel.h"
#include "phone/PhonePanel.h"
#include "phone/TencentVideo.h"
#include "phone/WeChatApp.h"
#include "support/TempDataFolder.h"

namespace game {
namespace {

struct WorldCase {
  const char* scene;
  MainCharacterName world;
};

const WorldCase kWorlds[] = {{"01-PipiWorld", MainCharacterName::Pipi},
                             {"02-XiaohuWorld", MainCharacterName::Xiaohu},
                             {"03-FeifeiWorld", MainCharacterName::Feifei}};

class WorldContent : public ::testing::TestWithParam<WorldCase> {};

// Parsing must be clean: a warning means a value fell back to its default unnoticed.
TEST_P(WorldContent, ParsesWithoutWarningsAsItsOwnWorld) {
  engine::Log::startCapture();
  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  EXPECT_FALSE(engine::Log::contains("", engine::LogLevel::Warning));
  engine::Log::stopCapture();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->SceneName, GetParam().scene);
  EXPECT_EQ(d->WhosWorld, GetParam().world);
  EXPECT_EQ(d->FirstSchoolYear, SchoolYear::第一学年);
  EXPECT_GT(d->MovingSpeed, 0);
  EXPECT_GT(d->MinDistance, 0);
  EXPECT_LT(d->MinDistance, d->MovingSpeed * 10) << "the walk could stop far from the target";
  EXPECT_FALSE(d->IntroTexts.empty());
  for (const std::string& t : d->IntroTexts) EXPECT_FALSE(t.empty());
  EXPECT_GT(d->OutdoorSpeed, 0);
  EXPECT_EQ(d->FirstPlace, "宿舍");
}

// The parser drops a second place of the same name, so uniqueness is checked on the raw file.
TEST_P(WorldContent, PlaceNamesAreUniqueAndTheDormitoryHasDeskBedAndWalls) {
  auto text = engine::Resources::loadText(std::string("Scenes/") + GetParam().scene);
  ASSERT_TRUE(text);
  auto doc = engine::xml::parse(*text, GetParam().scene);
  ASSERT_TRUE(doc);
  std::set<std::string> names;
  for (pugi::xml_node p : doc->child("Scene").child("Places").children("Place"))
    EXPECT_TRUE(names.insert(p.attribute("Name").value()).second)
        << "two places named " << p.attribute("Name").value();

  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Places.size(), names.size());
  const PlaceData* dorm = d->findPlace("宿舍");
  ASSERT_NE(dorm, nullptr);
  EXPECT_TRUE(dorm->Desk);
  EXPECT_TRUE(dorm->Bed);
  // The protagonist starts in the dormitory and comes back to x = -1.035 from the desk.
  ASSERT_TRUE(dorm->LeftWall && dorm->RightWall);
  for (float x : {d->PlayerPosition.x, -1.035f}) {
    EXPECT_GT(x, dorm->LeftWall->position.x);
    EXPECT_LT(x, dorm->RightWall->position.x);
  }
}

TEST_P(WorldContent, EveryPlaceIsWalledWithSaneBounds) {
  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  ASSERT_TRUE(d);
  for (const PlaceData& p : d->Places) {
    SCOPED_TRACE(p.PlaceName);
    ASSERT_TRUE(p.LeftWall && p.RightWall);
    float left = p.LeftWall->position.x, right = p.RightWall->position.x;
    EXPECT_LT(left, right);
    // Travel puts the protagonist at x = 0.
    EXPECT_LT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_LE(p.CameraMinX, p.CameraMaxX);
    if (!p.IsCameraFix) {
      EXPECT_GT(p.CameraMinX, left);
      EXPECT_LT(p.CameraMaxX, right);
    }
    for (const auto& area : {p.Desk, p.Bed})
      if (area) {
        EXPECT_GT(area->position.x, left);
        EXPECT_LT(area->position.x, right);
      }
    std::set<std::string> labels;
    for (const LabelData& l : p.Labels) {
      EXPECT_TRUE(labels.insert(l.Name).second) << l.Name;
      EXPECT_GT(l.Position.x, left) << l.Name;
      EXPECT_LT(l.Position.x, right) << l.Name;
    }
    for (const LabelGroupData& g : p.Groups)
      for (const std::string& n : g.LabelNames) EXPECT_NE(p.findLabel(n), nullptr) << n;
  }
}

// A place's backdrop fills the screen wherever its camera goes: at 0 when fixed, else anywhere
// between its bounds and one step of the protagonist past them (the camera passes a bound by
// a step before it waits). Past the backdrop the camera's plain colour would show.
TEST_P(WorldContent, EveryBackdropFillsTheScreenWhereverTheCameraGoes) {
  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  ASSERT_TRUE(d);
  const float halfHeight = engine::Camera().orthographicSize;
  const float halfWidth =
      halfHeight * engine::Runtime::kScreenWidth / engine::Runtime::kScreenHeight;
  constexpr float kSlack = 1e-3f;
  for (const PlaceData& p : d->Places) {
    SCOPED_TRACE(p.PlaceName);
    const AreaData& bg = p.Background;
    const float reach = p.IsCameraFix ? 0 : d->MovingSpeed;
    const float leftmost = (p.IsCameraFix ? 0 : p.CameraMinX) - reach - halfWidth;
    const float rightmost = (p.IsCameraFix ? 0 : p.CameraMaxX) + reach + halfWidth;
    EXPECT_LE(bg.position.x - bg.size.x / 2, leftmost + kSlack);
    EXPECT_GE(bg.position.x + bg.size.x / 2, rightmost - kSlack);
    EXPECT_LE(bg.position.y - bg.size.y / 2, -halfHeight + kSlack);
    EXPECT_GE(bg.position.y + bg.size.y / 2, halfHeight - kSlack);
  }
}

// Where a trip or the desk puts the protagonist, it must not stand on a label, nor within one's
// trigger area, where the label's icon would pop up before the player has done anything.
TEST_P(WorldContent, TheProtagonistArrivesClearOfEveryLabel) {
  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  ASSERT_TRUE(d);
  constexpr float kClearance = 0.1f;  // world units between the figure and a trigger area
  const float half = kProtagonistSize.x / 2;
  for (const PlaceData& p : d->Places) {
    std::vector<float> arrivals = {PlaceManager::kArrivalX};
    if (p.PlaceName == PlaceManager::kDormitory)
      arrivals.insert(arrivals.end(), {PlaceManager::kFromDeskX, d->PlayerPosition.x});
    std::vector<std::pair<std::string, AreaData>> areas;
    for (const LabelData& l : p.Labels) areas.push_back({l.Name, {l.Position, l.TriggerSize}});
    if (p.Desk) areas.push_back({"MyTable", *p.Desk});
    if (p.Bed) areas.push_back({"MyBed", *p.Bed});
    for (float x : arrivals)
      for (const auto& [name, area] : areas) {
        const float gap = std::abs(area.position.x - x) - area.size.x / 2 - half;
        EXPECT_GE(gap, kClearance) << p.PlaceName << ": " << name << " at x = " << area.position.x
                                   << " stands on the arrival at x = " << x;
      }
  }
}

// A tap serves only the first label it hits, so a label whose area another one overlaps could
// be unreachable: every label, the desk and the bed keep their areas apart.
TEST_P(WorldContent, NoTwoLabelsOfAPlaceOverlap) {
  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  ASSERT_TRUE(d);
  for (const PlaceData& p : d->Places) {
    std::vector<std::pair<std::string, AreaData>> areas;
    for (const LabelData& l : p.Labels) areas.push_back({l.Name, {l.Position, l.TriggerSize}});
    if (p.Desk) areas.push_back({"MyTable", *p.Desk});
    if (p.Bed) areas.push_back({"MyBed", *p.Bed});
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const AreaData& a = areas[i].second;
        const AreaData& b = areas[j].second;
        const float gap = std::abs(a.position.x - b.position.x) - (a.size.x + b.size.x) / 2;
        EXPECT_GE(gap, 0) << p.PlaceName << ": " << areas[i].first << " at x = " << a.position.x
                          << " overlaps " << areas[j].first << " at x = " << b.position.x;
      }
  }
}

TEST_P(WorldContent, EveryPlaceHasOneMapIconAndEveryIconAPlace) {
  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  ASSERT_TRUE(d);
  std::set<std::string> icons;
  for (const MapIconData& icon : d->Map.Icons) {
    EXPECT_NE(d->findPlace(icon.PlaceName), nullptr) << icon.PlaceName;
    EXPECT_TRUE(icons.insert(icon.PlaceName).second) << "two icons for " << icon.PlaceName;
    // An icon must lie on the map picture.
    EXPECT_LE(std::abs(icon.PositionOnMap.x), d->Map.MapSize.x / 2) << icon.PlaceName;
    EXPECT_LE(std::abs(icon.PositionOnMap.y), d->Map.MapSize.y / 2) << icon.PlaceName;
  }
  for (const PlaceData& p : d->Places) EXPECT_TRUE(icons.count(p.PlaceName)) << p.PlaceName;
  EXPECT_LT(d->Map.Xmin, d->Map.Xmax);
  EXPECT_LT(d->Map.Ymin, d->Map.Ymax);
}

TEST_P(WorldContent, BarsNameKnownValuesWithCaptions) {
  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  ASSERT_TRUE(d);
  const std::set<std::string> known = {"Happiness", "ActionPoint", "Health", "Hunger", "Strength"};
  ASSERT_FALSE(d->Bars.empty());
  for (const BarData& b : d->Bars) {
    EXPECT_TRUE(known.count(b.Property)) << b.Property;
    EXPECT_FALSE(b.Caption.empty()) << b.Property;
  }
}

// Each world scene is built from its file: the authored values reach the managers and the
// scene starts in the dormitory with its walls, desk and bed.
TEST_P(WorldContent, BuildsTheWorldFromItsFile) {
  char tmpl[] = "/tmp/campus-world-XXXXXX";
  std::filesystem::path dir = mkdtemp(tmpl);
  engine::Files::setDataFolder(dir);
  engine::Settings::reload();
  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  ASSERT_TRUE(d);
  {
    engine::Runtime rt;
    registerScenes(rt.scenes());
    rt.scenes().loadNow(GetParam().scene);
    rt.steps(3);
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(GameManager::Instance->WhosWorld, GetParam().world);
    EXPECT_EQ(GameManager::Instance->packageFor, d->packageFor);
    ASSERT_TRUE(Player::Instance);
    EXPECT_FLOAT_EQ(Player::Instance->MovingSpeed, d->MovingSpeed);
    EXPECT_FLOAT_EQ(Player::Instance->MinDistance, d->MinDistance);
    EXPECT_EQ(Player::Instance->SkillList.size(), d->Skills.size());
    ASSERT_TRUE(PlaceManager::Instance);
    EXPECT_EQ(PlaceManager::Instance->GameScenesList.size(), d->Places.size());
    engine::GameObject* zone = rt.scenes().activeScene()->find("GameZone");
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(zone->childCount(), 1u);
    engine::GameObject* dorm = zone->child(0);
    for (const char* name : {"LeftWall", "RightWall", "MyTable", "MyBed"})
      EXPECT_NE(dorm->findDeep(name), nullptr) << name;
    // The phone's first app is the world's map.
    ASSERT_TRUE(PhonePanel::Instance);
    ASSERT_FALSE(PhonePanel::Instance->Apps.Apps().empty());
    EXPECT_EQ(PhonePanel::Instance->Apps.Apps().front().TemplateName, MapApp::kTemplateName);
    rt.scenes().unloadAll();
  }
  engine::Files::setDataFolder({});
  engine::Settings::reload();
  std::filesystem::remove_all(dir);
}

// The apps a world's phone and desk computer open: the built ones for real (the video app of
// the world, the mail box), the others as windows with their titles.
TEST_P(WorldContent, IconsAndProgramsOpenTheBuiltAppsForReal) {
  testing_support::TempDataFolder folder;
  engine::Runtime rt;
  registerScenes(rt.scenes());
  rt.scenes().loadNow(GetParam().scene);
  rt.steps(3);
  ASSERT_TRUE(InteractiveManager::Instance);
  PhonePanel* phone = PhonePanel::Instance.get();
  ASSERT_NE(phone, nullptr);
  InteractiveManager::Instance->OpenWeChat();
  rt.steps(30);
  struct Icon {
    engine::Handle<engine::ui::Button> button;
    bool (*real)(engine::GameObject&);
  };
  const auto gameBox = [](engine::GameObject& w) { return w.getComponent<Brellow>() != nullptr; };
  const Icon icons[] = {
      {phone->WechatIcon,
       [](engine::GameObject& w) { return w.getComponent<WeChatApp>() != nullptr; }},
      {phone->IconTamsel, gameBox},
      {phone->BrellowIcon, gameBox},
      {phone->BalaIcon,
       [](engine::GameObject& w) { return w.getComponent<Bilibili>() != nullptr; }},
      {phone->TencentVideoBtn,
       [](engine::GameObject& w) { return w.getComponent<TencentVideo>() != nullptr; }}};
  int opened = 0;
  for (const Icon& icon : icons) {
    ASSERT_TRUE(icon.button);
    if (!icon.button->gameObject().activeInHierarchy() || !icon.button->interactable) continue;
    SCOPED_TRACE(icon.button->gameObject().name());
    ASSERT_TRUE(icon.button->click());
    rt.steps(20);
    ASSERT_TRUE(phone->CurrentApp);
    EXPECT_TRUE(icon.real(*phone->CurrentApp));
    ++opened;
    engine::GameObject* close = phone->CurrentApp->findDeep("CloseApp");
    ASSERT_NE(close, nullptr);
    close->getComponent<engine::ui::Button>()->click();
    rt.steps(20);
  }
  // The chat app, a game box in the first world, the video app in the others.
  EXPECT_EQ(opened, 2);

  engine::GameObject* computer = rt.scenes().activeScene()->find("MyComputerPanel", true);
  ASSERT_NE(computer, nullptr);
  MyComputerPanel* pc = computer->getComponent<MyComputerPanel>();
  pc->OpenComputerPanel();
  rt.steps(20);
  ASSERT_TRUE(computer->findDeep("MailBoxButton")->getComponent<engine::ui::Button>()->click());
  ASSERT_EQ(pc->ExePanel->childCount(), 1u);
  EXPECT_NE(pc->ExePanel->child(0)->getComponent<EmailPanel>(), nullptr);
  ASSERT_TRUE(computer->findDeep("TaobaoButton")->getComponent<engine::ui::Button>()->click());
  ASSERT_TRUE(computer->findDeep("LOLButton")->getComponent<engine::ui::Button>()->click());
  ASSERT_EQ(pc->ExePanel->childCount(), 3u);
  EXPECT_NE(pc->ExePanel->child(1)->getComponent<CommodityBox>(), nullptr);
  EXPECT_NE(pc->ExePanel->child(2)->getComponent<LOLLancher>(), nullptr);
  rt.scenes().unloadAll();
}

// The bars as the world shows them: captions large enough to read, on screen, and clear of
// their bars, with the widest value ("行动力 150") at the start of a game.
TEST_P(WorldContent, BarCaptionsAreReadableAndClearOfTheirBars) {
  std::optional<WorldSceneData> d = loadWorldScene(GetParam().scene);
  ASSERT_TRUE(d);
  testing_support::TempDataFolder folder;
  engine::Runtime rt;
  registerScenes(rt.scenes());
  rt.scenes().loadNow(GetParam().scene);
  rt.steps(3);
  engine::GameObject* row = rt.scenes().activeScene()->find("StatusBars");
  ASSERT_NE(row, nullptr);
  const std::vector<DisplayBar*> bars = row->getComponentsInChildren<DisplayBar>();
  ASSERT_EQ(bars.size(), d->Bars.size());
  for (DisplayBar* bar : bars) {
    SCOPED_TRACE(bar->DisplayPropertyName);
    engine::ui::Text* caption = bar->Display;
    ASSERT_NE(caption, nullptr);
    ASSERT_FALSE(caption->lines().empty());
    EXPECT_EQ(caption->lines().size(), 1u) << caption->text;
    const engine::Affine toCanvas = caption->transform().localToWorld();
    const engine::Vec2 origin = caption->lineOrigin(0);
    const float left = toCanvas.apply(origin).x;
    const float right = toCanvas.apply({origin.x + caption->lines()[0].width, origin.y}).x;
    const float glyphs =
        toCanvas.apply({0, static_cast<float>(caption->fontSize)}).y - toCanvas.apply({0, 0}).y;
    const engine::Rect track = bar->gameObject().find("Track")->transform().worldRect();
    EXPECT_GE(glyphs, 16) << caption->text << " is drawn too small";
    EXPECT_GE(left, 4) << caption->text << " runs off the screen";
    // The icon, when there is one, stands between the caption and the bar, clear of both.
    float next = track.x;
    if (engine::GameObject* icon = bar->gameObject().find("Icon")) {
      const engine::Rect r = icon->transform().worldRect();
      EXPECT_GE(track.x - (r.x + r.w), 4) << caption->text << "'s icon touches its bar";
      next = r.x;
    }
    EXPECT_GE(next - right, 8) << caption->text << " touches what follows it";
  }
  rt.scenes().unloadAll();
}

INSTANTIATE_TEST_SUITE_P(Scenes, WorldContent, ::testing::ValuesIn(kWorlds),
                         [](const auto& info) { return std::string(info.param.scene).substr(3); });

TEST(MenuContent, GivesEveryTextTheMenuShows) {
  engine::Log::startCapture();
  std::optional<MenuSceneData> m = loadMenuScene("00-Menu");
  ASSERT_TRUE(m);
  for (const char* id : {"Continue", "NewGame", "Gallery", "Brellow", "Quit", "Start", "Return"})
    EXPECT_FALSE(m->buttonText(id).empty()) << id;
  EXPECT_FALSE(engine::Log::contains("", engine::LogLevel::Warning));
  engine::Log::stopCapture();
  for (MainCharacterName who :
       {MainCharacterName::Pipi, MainCharacterName::Xiaohu, MainCharacterName::Feifei}) {
    const ProtagonistData* p = m->protagonist(who);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Title.empty());
    EXPECT_FALSE(p->Description.empty());
    if (who != MainCharacterName::Pipi) EXPECT_FALSE(p->Locked.empty());
  }
  EXPECT_EQ(m->LoadingText, "Loading");
  EXPECT_TRUE(m->BrellowUrl.rfind("https://", 0) == 0) << m->BrellowUrl;
}

// A damaged file is refused whole, a bad value falls back with a warning, and a second place
// of a name is dropped (travel would only ever find the first).
TEST(SceneDataParsing, RefusesDamageAndReportsBadValues) {
  engine::Log::startCapture();
  EXPECT_FALSE(parseWorldScene("<Scene><World", "broken"));
  EXPECT_FALSE(parseWorldScene("<Scene><World WhosWorld='Nobody'/></Scene>", "no world"));
  std::optional<WorldSceneData> d = parseWorldScene(
      "<Scene Name='x'><World WhosWorld='Xiaohu' PackageFor='ForMars'/>"
      "<Player MovingSpeed='fast'><Skill Name='英语' Value='3'/><Skill Name='跳舞'/></Player>"
      "<Places><Place Name='宿舍'/><Place Name='宿舍' CameraFix='true'/></Places></Scene>",
      "odd");
  EXPECT_TRUE(engine::Log::contains("ForMars"));
  EXPECT_TRUE(engine::Log::contains("fast"));
  EXPECT_TRUE(engine::Log::contains("跳舞"));
  EXPECT_TRUE(engine::Log::contains("second place named 宿舍"));
  engine::Log::stopCapture();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->WhosWorld, MainCharacterName::Xiaohu);
  EXPECT_EQ(d->packageFor, PackageFor::ForTamsel);
  EXPECT_FLOAT_EQ(d->MovingSpeed, WorldSceneData{}.MovingSpeed);
  ASSERT_EQ(d->Skills.size(), 1u);
  EXPECT_EQ(d->Skills[0].SkillName, SkillType::英语);
  EXPECT_FLOAT_EQ(d->Skills[0].SkillValue, 3);
  ASSERT_EQ(d->Places.size(), 1u);
  EXPECT_FALSE(d->Places[0].IsCameraFix);
}

// Authored numbers that are not finite or far out of range, which would overflow a trip's cost
// or a layout's rectangle, are refused with a warning and the default is used.
TEST(SceneDataParsing, NumbersOutOfRangeFallBackToTheirDefaults) {
  engine::Log::startCapture();
  std::optional<WorldSceneData> d = parseWorldScene(
      "<Scene Name='x'><World WhosWorld='Pipi' FirstPlace='宿舍'/>"
      "<Player MovingSpeed='3.4e38' MinDistance='inf' X='nan'/>"
      "<Places><Place Name='宿舍'/></Places>"
      "<MapApp Width='-5' Xmax='1e30'>"
      "<Icon PlaceName='宿舍' PointX='-2147483648' PointY='1e39' X='12'/></MapApp></Scene>",
      "numbers");
  ASSERT_TRUE(d);
  const WorldSceneData defaults;
  EXPECT_FLOAT_EQ(d->MovingSpeed, defaults.MovingSpeed);
  EXPECT_FLOAT_EQ(d->MinDistance, defaults.MinDistance);
  EXPECT_FLOAT_EQ(d->PlayerPosition.x, defaults.PlayerPosition.x);
  EXPECT_FLOAT_EQ(d->Map.MapSize.x, MapAppData{}.MapSize.x);
  EXPECT_FLOAT_EQ(d->Map.Xmax, MapAppData{}.Xmax);
  ASSERT_EQ(d->Map.Icons.size(), 1u);
  EXPECT_EQ(d->Map.Icons[0].PlacePoint, (engine::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(d->Map.Icons[0].PositionOnMap.x, 12);
  for (const char* bad : {"3.4e38", "inf", "nan", "-5", "1e30", "-2147483648", "1e39"})
    EXPECT_TRUE(engine::Log::contains(std::string("\"") + bad + "\" is not a number from",
                                      engine::LogLevel::Warning))
        << bad;
  engine::Log::stopCapture();
}

TEST(AuthoredValues, NumbersOutOfRangeFallBackToTheirDefaults) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/campus-authored-XXXXXX";
  const fs::path root = mkdtemp(tmpl);
  fs::create_directories(root / "Authored");
  std::ofstream(root / "Authored" / "Sample.xml")
      << "<Sample Huge='3.4e38' Inf='inf' Fine='32' Many='99999999999' Count='7'/>";
  const fs::path before = engine::Resources::root();
  engine::Resources::setRoot(root);
  engine::Log::startCapture();
  const Authored& a = Authored::get("Sample");
  EXPECT_FLOAT_EQ(a.getFloat("Huge", 32), 32);
  EXPECT_FLOAT_EQ(a.getFloat("Inf", 1), 1);
  EXPECT_FLOAT_EQ(a.getFloat("Fine", 0), 32);
  EXPECT_EQ(a.getInt("Many", 3), 3);
  EXPECT_EQ(a.getInt("Count", 0), 7);
  EXPECT_TRUE(engine::Log::contains("Huge is not a number", engine::LogLevel::Warning));
  engine::Log::stopCapture();
  engine::Resources::setRoot(before);
  fs::remove_all(root);
}

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The code of every source file of the game (the engine's aside), by path, without its line
// comments: what a comment names is not loaded.
std::vector<std::pair<fs::path, std::string>> GameSources() {
  const fs::path sources = fs::path(CAMPUS_SOURCE_RESOURCES).parent_path() / "src";
  const std::regex comment("//[^\n]*");
  std::vector<std::pair<fs::path, std::string>> out;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (!entry.is_regular_file() || entry.path().string().find("/src/engine/") != std::string::npos)
      continue;
    out.emplace_back(entry.path(), std::regex_replace(ReadFile(entry.path()), comment, ""));
  }
  EXPECT_FALSE(out.empty()) << sources;
  return out;
}

// Every match of `pattern` in the game's sources, by its first group.
std::set<std::string> NamedInSources(const std::regex& pattern) {
  std::set<std::string> named;
  for (const auto& [path, code] : GameSources())
    for (std::sregex_iterator it(code.begin(), code.end(), pattern), end; it != end; ++it)
      named.insert((*it)[1]);
  return named;
}

// Every file of authored values that the code asks for by name exists, parses and holds the
// element of that name; and every such file is read by some code.
TEST(AuthoredContent, EveryFileTheCodeNamesExistsAndEveryFileIsNamed) {
  const fs::path resources = CAMPUS_SOURCE_RESOURCES;
  const std::set<std::string> named =
      NamedInSources(std::regex(R"re(Authored::get\("([A-Za-z0-9_]+)"\))re"));
  ASSERT_FALSE(named.empty());
  for (const std::string& name : named) {
    SCOPED_TRACE(name);
    const fs::path file = resources / "Authored" / (name + ".xml");
    ASSERT_TRUE(fs::exists(file));
    auto doc = engine::xml::parse(ReadFile(file), name);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(std::string(doc->document_element().name()), name);
  }
  for (const auto& entry : fs::directory_iterator(resources / "Authored"))
    EXPECT_TRUE(named.count(entry.path().stem().string())) << entry.path() << " is read by no code";
}

// Texts have their one home in the authored files: every text the code shows through
// getText is in the file it reads it from. A call names its file either directly
// (Authored::get("X").getText("K")) or through the nearest `const Authored& a =
// Authored::get("X");` above it in the same source.
TEST(AuthoredContent, EveryTextTheCodeShowsIsInItsFile) {
  const fs::path resources = CAMPUS_SOURCE_RESOURCES;
  const std::regex binding(R"re(const Authored& (\w+) = Authored::get\("(\w+)"\))re");
  const std::regex direct(R"re(Authored::get\("(\w+)"\)\.getText\("(\w+)"\))re");
  const std::regex text(R"re((\w+)\.getText\("(\w+)"\))re");
  std::set<std::pair<std::string, std::string>> texts;  // (file, key)
  for (const auto& [path, code] : GameSources()) {
    for (std::sregex_iterator it(code.begin(), code.end(), direct), end; it != end; ++it)
      texts.insert({(*it)[1], (*it)[2]});
    for (std::sregex_iterator it(code.begin(), code.end(), text), end; it != end; ++it) {
      const std::string variable = (*it)[1];
      if (variable == "get") continue;  // the direct form above
      std::string file;
      for (std::sregex_iterator b(code.begin(), code.begin() + it->position(), binding), e; b != e;
           ++b)
        if ((*b)[1] == variable) file = (*b)[2];
      EXPECT_FALSE(file.empty()) << path << ": no authored file for " << variable << ".getText";
      if (!file.empty()) texts.insert({file, (*it)[2]});
    }
  }
  ASSERT_FALSE(texts.empty());
  for (const auto& [file, key] : texts) {
    SCOPED_TRACE(file + ": " + key);
    auto doc = engine::xml::parse(ReadFile(resources / "Authored" / (file + ".xml")), file);
    ASSERT_NE(doc, nullptr);
    const pugi::xml_node root = doc->document_element();
    EXPECT_TRUE(root.child(key.c_str()) || root.attribute(key.c_str()));
  }
}

// The setting documents: every document that the code loads by name ("LoadXml" with a name,
// or a text resource "XmlSetting/" + name) exists under resources/XmlSetting/ and parses; every
// document there parses; and a document with per-world sections has one for each world.
TEST(SettingDocuments, EveryDocumentTheCodeLoadsExistsAndEveryDocumentParses) {
  const fs::path folder = fs::path(CAMPUS_SOURCE_RESOURCES) / "XmlSetting";
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  std::set<std::string> named = NamedInSources(std::regex(R"re(LoadXml\("([^"]+)"\))re"));
  for (const std::string& n : NamedInSources(std::regex(R"re("XmlSetting/([^"]+)")re")))
    named.insert(n);
  for (const std::string& name : named) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::exists(folder / (name + ".xml")) || fs::exists(folder / (name + ".txt")));
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".xml" && ext != ".txt")) continue;
    SCOPED_TRACE(entry.path().string());
    auto doc = engine::xml::parse(ReadFile(entry.path()), entry.path().string());
    if (!doc) {
      ADD_FAILURE() << "does not parse";
      continue;
    }
    const auto sections = engine::xml::select(*doc, "descendant::MainCharacter");
    if (sections.empty()) continue;
    for (MainCharacterName world :
         {MainCharacterName::Pipi, MainCharacterName::Xiaohu, MainCharacterName::Feifei})
      EXPECT_TRUE(InteractiveManager::SelectMainCharacterNode(*doc, world))
          << mainCharacterChinese(world);
  }
}

}  // namespace
}  // namespace game
