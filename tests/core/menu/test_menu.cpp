// The title menu: the stored-settings rules, the protagonist choice, the covers, the level
// panel, the start-up video, the loading text and the paced world load.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/calendar/GlobalMemery.h"
#include "core/menu/LoadGame.h"
#include "core/scenes/SceneBuilders.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "studies/EnddingSystem.h"

namespace game {
namespace {

using engine::GameObject;

// The menu on its own, with each world replaced by an empty scene holding a marker, so the
// tests see which world the menu loads and when.
class MenuTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  engine::Runtime rt;

  void SetUp() override {
    char tmpl[] = "/tmp/campus-menu-XXXXXX";
    dir = mkdtemp(tmpl);
    engine::Files::setDataFolder(dir);
    engine::Settings::reload();
    LoadGame::CurrentSelectCharacter = MainCharacterName::Pipi;
    rt.scenes().registerScene("00-Menu", buildMenuScene);
    for (const char* world : kWorldScenes) {
      std::string name = world;
      rt.scenes().registerScene(name,
                                [name](engine::Scene&) { GameObject::create("World " + name); });
    }
  }
  void TearDown() override {
    rt.scenes().unloadAll();
    engine::Application::resetQuit();
    engine::Files::setDataFolder({});
    engine::Settings::reload();
    std::filesystem::remove_all(dir);
  }

  void openMenu() {
    rt.scenes().loadNow("00-Menu");
    rt.step();
  }
  GameObject* find(const std::string& name) {
    return rt.scenes().activeScene()->find(name, /*includeInactive=*/true);
  }
  LoadGame* menu() { return find("LoadGame")->getComponent<LoadGame>(); }
  std::string activeScene() { return rt.scenes().activeScene()->name(); }
  std::string buttonText(const std::string& button) {
    return find(button)->getComponentInChildren<engine::ui::Text>(true)->text;
  }
  bool interactable(const std::string& button) {
    return find(button)->getComponent<engine::ui::Button>()->interactable;
  }
  // Runs frames until the active scene is no longer the menu; the number of frames, or -1.
  int framesUntilWorld(int limit = 400) {
    for (int i = 1; i <= limit; ++i) {
      rt.step();
      if (activeScene() != "00-Menu") return i;
    }
    return -1;
  }
};

TEST_F(MenuTest, ContinueIsShownOnlyWhenASaveExists) {
  struct Case {
    std::optional<int> stored;
    bool shown;
    int storedAfter;
  };
  // Any other value keeps the visibility the scene gives the button (shown).
  const Case cases[] = {{std::nullopt, false, 0}, {0, false, 0}, {1, true, 1}, {5, true, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
    engine::Settings::DeleteKey(LoadGame::kHasSaveKey);
    if (c.stored) engine::Settings::SetInt(LoadGame::kHasSaveKey, *c.stored);
    openMenu();
    EXPECT_EQ(find("ContinueButton")->activeSelf(), c.shown);
    EXPECT_TRUE(engine::Settings::HasKey(LoadGame::kHasSaveKey));
    EXPECT_EQ(engine::Settings::GetInt(LoadGame::kHasSaveKey, -1), c.storedAfter);
  }
}

TEST_F(MenuTest, ContinueLoadsTheWorldNamedByTheSaveSlot) {
  struct Case {
    std::optional<std::string> stored;
    const char* scene;
  };
  const Case cases[] = {{std::nullopt, "01-PipiWorld"}, {"Pipi", "01-PipiWorld"},
                        {"Xiaohu", "02-XiaohuWorld"},   {"Feifei", "03-FeifeiWorld"},
                        {"pipi", "01-PipiWorld"},       {"Someone", "01-PipiWorld"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("missing"));
    engine::Settings::SetInt(LoadGame::kHasSaveKey, 1);
    engine::Settings::DeleteKey(LoadGame::kWorldKey);
    if (c.stored) engine::Settings::SetString(LoadGame::kWorldKey, *c.stored);
    openMenu();
    menu()->Continue();
    ASSERT_GT(framesUntilWorld(), 0);
    EXPECT_EQ(activeScene(), c.scene);
    // Continue leaves the stored settings alone.
    EXPECT_EQ(engine::Settings::GetInt(LoadGame::kHasSaveKey, -1), 1);
    EXPECT_EQ(engine::Settings::HasKey(LoadGame::kWorldKey), c.stored.has_value());
  }
}

TEST_F(MenuTest, NewGameClearsTheSaveFlagAndStoresTheChosenWorld) {
  struct Case {
    MainCharacterName who;
    const char* stored;
    const char* scene;
  };
  const Case cases[] = {{MainCharacterName::Pipi, "Pipi", "01-PipiWorld"},
                        {MainCharacterName::Xiaohu, "Xiaohu", "02-XiaohuWorld"},
                        {MainCharacterName::Feifei, "Feifei", "03-FeifeiWorld"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::Settings::SetInt(LoadGame::kHasSaveKey, 1);
    engine::Settings::SetString(LoadGame::kWorldKey, "Other");
    openMenu();
    menu()->SelectCharacter(c.who);
    menu()->NewGame();
    EXPECT_EQ(engine::Settings::GetInt(LoadGame::kHasSaveKey, -1), 0) << "written before the load";
    ASSERT_GT(framesUntilWorld(), 0);
    EXPECT_EQ(activeScene(), c.scene);
    EXPECT_EQ(engine::Settings::GetString(LoadGame::kWorldKey), c.stored);
  }
}

// The world appears only after the cover is opaque and the pacing counter has climbed to 100,
// one step a frame, from the frame the load reported 90 percent.
TEST_F(MenuTest, TheWorldWaitsForThePacingCounter) {
  openMenu();
  rt.steps(60);  // the menu's own cover has faded out
  LoadGame* lg = menu();
  GameObject* cover = find("BlackCover");
  ASSERT_FALSE(cover->activeSelf());
  lg->NewGame();
  EXPECT_TRUE(cover->activeSelf());
  int frame = 0;
  while (!lg->async && frame < 100) {
    rt.step();
    ++frame;
  }
  ASSERT_TRUE(lg->async);
  EXPECT_NEAR(frame, 30, 2) << "the cover fades in over 0.5 s before the load starts";
  EXPECT_FALSE(lg->async->allowSceneActivation);

  auto op = lg->async;
  int at90 = -1;
  int lastCounter = 0;
  for (int i = 1; i < 300 && activeScene() == "00-Menu"; ++i) {
    rt.step();
    if (activeScene() != "00-Menu") {
      ASSERT_GE(at90, 0);
      int frames = i - at90;
      EXPECT_GE(frames, 100);
      EXPECT_LE(frames, 102);
      EXPECT_EQ(lastCounter, 100);
      return;
    }
    if (at90 < 0 && op->progress >= 0.9f) at90 = i;
    if (at90 < 0) EXPECT_EQ(lg->pacingCounter, 0) << "no climb before 90 percent";
    EXPECT_LE(lg->pacingCounter - lastCounter, 1) << "one step a frame";
    lastCounter = lg->pacingCounter;
  }
  FAIL() << "the world was never shown";
}

// A second press while a world loads starts nothing: the first load and its settings stand.
TEST_F(MenuTest, OneLoadAtATime) {
  engine::Settings::SetInt(LoadGame::kHasSaveKey, 1);
  engine::Settings::SetString(LoadGame::kWorldKey, "Feifei");
  openMenu();
  menu()->Continue();
  rt.steps(10);
  menu()->SelectCharacter(MainCharacterName::Xiaohu);
  menu()->NewGame();
  ASSERT_GT(framesUntilWorld(), 0);
  EXPECT_EQ(activeScene(), "03-FeifeiWorld");
  EXPECT_EQ(engine::Settings::GetInt(LoadGame::kHasSaveKey, -1), 1);
  EXPECT_EQ(engine::Settings::GetString(LoadGame::kWorldKey), "Feifei");
}

TEST_F(MenuTest, TheChosenProtagonistIsMarkedAndKeptAcrossMenus) {
  openMenu();
  menu()->OpenSelectCharacterPanel();
  rt.steps(70);  // cover in, panel shown, cover out
  ASSERT_TRUE(find("SelectCharacterPanel")->activeInHierarchy());
  EXPECT_EQ(buttonText("PipiButton"), "已选择");
  EXPECT_FALSE(interactable("PipiButton"));
  EXPECT_EQ(buttonText("XiaohuButton"), "选择");
  EXPECT_TRUE(interactable("XiaohuButton"));

  find("XiaohuButton")->getComponent<engine::ui::Button>()->onClick.invoke();
  EXPECT_EQ(LoadGame::CurrentSelectCharacter, MainCharacterName::Xiaohu);
  EXPECT_EQ(buttonText("XiaohuButton"), "已选择");
  EXPECT_EQ(buttonText("PipiButton"), "选择");
  EXPECT_EQ(buttonText("FeifeiButton"), "选择");
  EXPECT_TRUE(interactable("PipiButton"));

  // Back to the main menu and into a fresh menu scene: the choice is still marked.
  menu()->ReturnToMain();
  rt.steps(70);
  EXPECT_FALSE(find("SelectCharacterPanel")->activeSelf());
  openMenu();
  menu()->OpenSelectCharacterPanel();
  rt.steps(70);
  EXPECT_EQ(buttonText("XiaohuButton"), "已选择");
  EXPECT_EQ(buttonText("PipiButton"), "选择");
}

TEST_F(MenuTest, ProtagonistsAreUncoveredByAnEndingOfTheOneBefore) {
  struct Case {
    std::vector<Endding> endings;
    bool xiaohuCovered, feifeiCovered;
  };
  const Case cases[] = {
      {{}, true, true},
      {{{.EnddingBelongTo = MainCharacterName::Pipi, .EnddingName = "施工员", .IsEnddingAchived = false}}, true, true},
      {{{.EnddingBelongTo = MainCharacterName::Pipi, .EnddingName = "施工员", .IsEnddingAchived = true}}, false, true},
      {{{.EnddingBelongTo = MainCharacterName::Xiaohu, .EnddingName = "底层码农", .IsEnddingAchived = true}}, true, false},
      {{{.EnddingBelongTo = MainCharacterName::Pipi, .EnddingName = "施工员", .IsEnddingAchived = true},
        {.EnddingBelongTo = MainCharacterName::Xiaohu, .EnddingName = "创业者", .IsEnddingAchived = true}},
       false,
       false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    openMenu();
    find("AchivementPanel")->getComponent<EnddingSystem>()->EndingList = cases[i].endings;
    menu()->OpenSelectCharacterPanel();
    rt.steps(70);
    EXPECT_EQ(find("XiaohuCover")->activeSelf(), cases[i].xiaohuCovered);
    EXPECT_EQ(find("FeifeiCover")->activeSelf(), cases[i].feifeiCovered);
  }
}

TEST_F(MenuTest, LevelPanelShowsTheStoredLevelAndItsBonus) {
  struct Case {
    std::optional<int> stored;
    const char* level;
    const char* none;  // empty: hidden
    const char* first;
    const char* second;
  };
  const Case cases[] = {{std::nullopt, "人物等级：1", "当前无加成", "", ""},
                        {1, "人物等级：1", "当前无加成", "", ""},
                        {3, "人物等级：3", "", "基础属性+15/每天", "开局现金+300"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    engine::Settings::DeleteKey("PipiCharacterLevel");
    if (c.stored) engine::Settings::SetInt("PipiCharacterLevel", *c.stored);
    openMenu();
    menu()->OpenSelectCharacterPanel();
    rt.steps(70);
    EXPECT_EQ(engine::Settings::GetInt("PipiCharacterLevel", -1), c.stored.value_or(1));
    auto text = [&](const char* n) { return find(n)->getComponent<engine::ui::Text>(); };
    EXPECT_EQ(text("人物等级")->text, c.level);
    EXPECT_EQ(find("无加成")->activeSelf(), *c.none != 0);
    EXPECT_EQ(find("First加成")->activeSelf(), *c.first != 0);
    EXPECT_EQ(find("Second加成")->activeSelf(), *c.second != 0);
    if (*c.none) EXPECT_EQ(text("无加成")->text, c.none);
    if (*c.first) EXPECT_EQ(text("First加成")->text, c.first);
    if (*c.second) EXPECT_EQ(text("Second加成")->text, c.second);
  }
}

TEST_F(MenuTest, StartUpVideoPlaysThreeSecondsThenFadesAndSwitchesTheSoundOn) {
  openMenu();
  GameObject* video = find("VideoPanel");
  GameObject* audio = find("VideoAudio");
  rt.steps(170);  // just under 3 s
  EXPECT_TRUE(video->activeSelf());
  EXPECT_FALSE(audio->activeSelf());
  rt.steps(15);
  EXPECT_TRUE(audio->activeSelf());
  EXPECT_TRUE(video->activeSelf()) << "fading over 0.8 s";
  rt.steps(50);
  EXPECT_FALSE(video->activeSelf());
}

TEST_F(MenuTest, LoadingTextCyclesThroughTwoDotsEveryThreeSeconds) {
  openMenu();
  auto* t = find("LoadingText")->getComponent<engine::ui::Text>();
  EXPECT_EQ(t->text, "Loading");
  const char* expected[] = {"Loading。", "Loading。。", "Loading", "Loading。"};
  for (const char* e : expected) {
    rt.steps(62);
    EXPECT_EQ(t->text, e);
  }
}

// The splash shows once a process: it fades in over 0.6 s, stays 0.3 s and fades out over 0.6 s
// before the black cover fades out; later calls only fade the cover out.
TEST_F(MenuTest, TheSplashFadesInAndOutOnlyTheFirstTime) {
  GlobalMemery::IsShowSplash = false;
  openMenu();
  rt.steps(240);  // the start-up video and the menu's own cover are through
  GameObject* splash = find("SplashForTamsel");
  GameObject* cover = find("BlackCover");
  auto alpha = [](GameObject* o) { return o->getComponent<engine::ui::CanvasGroup>()->alpha; };
  ASSERT_FALSE(splash->activeSelf());
  cover->setActive(true);
  cover->getComponent<engine::ui::CanvasGroup>()->alpha = 1;

  menu()->ShowSplash();
  rt.step();
  EXPECT_TRUE(splash->activeSelf());
  EXPECT_LT(alpha(splash), 0.2f) << "fading in, not shown at once";
  rt.steps(18);
  EXPECT_NEAR(alpha(splash), 0.5f, 0.1f);
  rt.steps(30);  // opaque and held
  EXPECT_FLOAT_EQ(alpha(splash), 1);
  EXPECT_FLOAT_EQ(alpha(cover), 1) << "the cover waits for the splash";
  EXPECT_FALSE(GlobalMemery::IsShowSplash);
  rt.steps(45);  // the splash has faded out
  EXPECT_FALSE(splash->activeSelf());
  EXPECT_TRUE(cover->activeSelf());
  rt.steps(35);
  EXPECT_FALSE(cover->activeSelf());
  EXPECT_TRUE(GlobalMemery::IsShowSplash);

  // In a fresh menu the flag stands: only the cover fades out.
  openMenu();
  rt.steps(240);
  cover = find("BlackCover");
  cover->setActive(true);
  cover->getComponent<engine::ui::CanvasGroup>()->alpha = 1;
  menu()->ShowSplash();
  rt.steps(35);
  EXPECT_FALSE(find("SplashForTamsel")->activeSelf());
  EXPECT_FALSE(cover->activeSelf());
  GlobalMemery::IsShowSplash = false;
}

// As a player opens it: a press and release on the gallery's button once the video is gone,
// then on its close button.
TEST_F(MenuTest, TheGalleryOpensAndClosesByItsButtons) {
  openMenu();
  for (int i = 0; i < 5 * 60; ++i) rt.step();  // the start-up video and its fade
  const auto press = [&](const std::string& button) {
    const engine::Vec2 at = find(button)->transform().worldRect().center();
    rt.input().pointerMove(at);
    rt.input().pointerDown(at);
    rt.step();
    rt.input().pointerUp(at);
    for (int i = 0; i < 30; ++i) rt.step();  // the 0.2 s scale and a little more
  };
  GameObject* gallery = find("AchivementPanel");
  ASSERT_FALSE(gallery->activeSelf());
  press("AchivementButton");
  EXPECT_TRUE(gallery->activeInHierarchy());
  EXPECT_FLOAT_EQ(gallery->transform().localScale.x, 1);
  press("CloseAchivementButton");
  EXPECT_LT(gallery->transform().localScale.x, 0.5f);
}

// A panel hides what lies beneath it only if it is drawn after it, covers it and lets nothing
// through: the title and the main buttons must not show through the protagonist panel, nor the
// gallery's own buttons through the gallery.
TEST_F(MenuTest, ThePanelsOverTheMenuAreOpaque) {
  openMenu();
  const auto hides = [&](const std::string& panelName, const std::string& beneath) {
    SCOPED_TRACE(panelName + " over " + beneath);
    GameObject* panel = find(panelName);
    GameObject* under = find(beneath);
    ASSERT_TRUE(panel->activeInHierarchy());
    int panelAt = -1, underAt = -1, i = 0;
    engine::ui::Canvas::forEachInDrawOrder([&](GameObject& o) {
      if (&o == panel) panelAt = i;
      if (&o == under) underAt = i;
      ++i;
    });
    EXPECT_GT(panelAt, underAt);
    EXPECT_FLOAT_EQ(panel->getComponent<engine::ui::Image>()->drawColor().a, 1);
    const engine::Rect p = panel->transform().worldRect(), u = under->transform().worldRect();
    EXPECT_TRUE(p.x <= u.x && p.y <= u.y && p.x + p.w >= u.x + u.w && p.y + p.h >= u.y + u.h);
  };
  menu()->OpenSelectCharacterPanel();
  rt.steps(70);
  for (const char* beneath : {"Title", "Subtitle", "MainMenu"})
    hides("SelectCharacterPanel", beneath);
  menu()->ReturnToMain();
  rt.steps(70);
  menu()->OpenAchivementPanel();
  rt.steps(30);
  for (const char* beneath : {"NewGameButton", "AchivementButton"})
    hides("AchivementPanel", beneath);
}

TEST_F(MenuTest, QuitButtonQuits) {
  openMenu();
  find("QuitButton")->getComponent<engine::ui::Button>()->onClick.invoke();
  EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace game

// Through the real executable, as a player would: taps on the menu, the held world load.
namespace game {
namespace {

struct ProcessRun {
  int exitCode;
  std::string output;
};

class MenuEndToEnd : public ::testing::Test {
 protected:
  std::string dir;
  void SetUp() override {
    char tmpl[] = "/tmp/campus-menu-e2e-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Stored settings the executable will find in its data folder.
  void store(const std::string& key, std::optional<int> i, std::optional<std::string> s = {}) {
    engine::Files::setDataFolder(dir);
    engine::Settings::reload();
    if (i) engine::Settings::SetInt(key, *i);
    if (s) engine::Settings::SetString(key, *s);
    engine::Files::setDataFolder({});
    engine::Settings::reload();
  }
  template <class F>
  auto readStored(F f) {
    engine::Files::setDataFolder(dir);
    engine::Settings::reload();
    auto v = f();
    engine::Files::setDataFolder({});
    engine::Settings::reload();
    return v;
  }
  ProcessRun run(const std::string& script) {
    std::string path = dir + "/script.txt";
    std::ofstream(path) << script;
    std::string cmd = std::string(CAMPUS_BINARY) + " --headless --seed 3 --data-dir '" + dir +
                      "' --script '" + path + "' 2>&1";
    ProcessRun r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }
  std::string sceneInTree(const std::string& file) {
    std::ifstream f(file);
    std::string json((std::istreambuf_iterator<char>(f)), {});
    auto at = json.find("\"scene\":\"");
    if (at == std::string::npos) return "";
    at += 9;
    return json.substr(at, json.find('"', at) - at);
  }
};

// A first start: no Continue; the covered protagonist cannot be chosen; New game keeps the
// menu behind the black cover until the pacing counter is through, then shows the world.
TEST_F(MenuEndToEnd, NewGameOnAFirstStartLoadsTheFirstWorldBehindTheCover) {
  ProcessRun r =
      run("frames 2\n"
          "expect-inactive ContinueButton\n"
          "wait 4.5\n"
          "click NewGameButton\n"
          "wait 1.2\n"
          "expect-active SelectCharacterPanel\n"
          "expect-active XiaohuCover\n"
          "click XiaohuButton\n"  // lands on the cover
          "expect-text PipiSelectText 已选择\n"
          "expect-text XiaohuSelectText 选择\n"
          "click StartButton\n"
          "frames 90\n"  // cover in (30), load to 90 percent (3), pacing under way
          "expect-active BlackCover\n"
          "expect-active LoadGame\n"
          "expect-inactive Player\n"
          "frames 60\n"
          "expect-active Player\n"
          "expect-text PlaceName 宿舍\n"
          "dump-tree " +
          dir + "/tree.json\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(sceneInTree(dir + "/tree.json"), "01-PipiWorld");
  EXPECT_EQ(readStored([] { return engine::Settings::GetString(LoadGame::kWorldKey); }), "Pipi");
}

TEST_F(MenuEndToEnd, ContinueIsOfferedBySaveFlagAndLoadsTheSlotsWorld) {
  store(LoadGame::kHasSaveKey, 1);
  store(LoadGame::kWorldKey, std::nullopt, "Xiaohu");
  ProcessRun r =
      run("frames 2\n"
          "expect-active ContinueButton\n"
          "wait 4.5\n"
          "click ContinueButton\n"
          "wait 3\n"
          "expect-active Player\n"
          "dump-tree " +
          dir + "/tree.json\n");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(sceneInTree(dir + "/tree.json"), "02-XiaohuWorld");
}

}  // namespace
}  // namespace game
