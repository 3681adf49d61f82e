#pragma once
// A whole world scene for the tests of the run, the hub and the end of the day: every manager
// the run calls, the dormitory with a desk and a bed the protagonist can walk to, the desk,
// bed, exam and cover panels, the message layer and the speech service, in a temporary data
// folder with a fixed seed and the log captured. The world is built by build() so that a test
// can prepare the stored settings and the save files first; it starts on the next frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "characters/EventManager.h"
#include "core/calendar/BlackCover.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/hub/MyBed.h"
#include "core/hub/MyBedPanel.h"
#include "core/hub/MyTable.h"
#include "core/hub/MyTablePanel.h"
#include "core/interface/MessageManager.h"
#include "core/interface/SoundManager.h"
#include "core/interface/Templates.h"
#include "core/places/PlaceData.h"
#include "core/places/PlaceManager.h"
#include "core/player/Player.h"
#include "core/run/GameCover.h"
#include "core/run/GameManager.h"
#include "engine/Camera.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "phone/MyComputerPanel.h"
#include "studies/AchivementSystem.h"
#include "studies/ExamPanel.h"
#include "studies/SubjectManager.h"

namespace game::testing {

class RunWorld : public ::testing::Test {
 protected:
  static constexpr const char* kSaveFiles[] = {"/gamesave.save",  "/player.save",
                                               "/character.save", "/subject.save",
                                               "/intera.save",    "/achivement.save"};
  // Where the desk and the bed stand in the dormitory, and where the protagonist starts.
  static constexpr float kDeskX = -4.5f;
  static constexpr float kBedX = 4.5f;
  static constexpr float kGroundY = -2.3f;

  void SetUp() override {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("campus-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Files::setDataFolder(dir_);
    engine::Settings::reload();
    engine::Random::seed(20240602);
    quiet_ = engine::Log::quiet();
    engine::Log::setQuiet(true);
    engine::Log::startCapture();
    engine::NullAudioBackend::instance().clearRecord();
    // Process-wide state a test must not inherit from the one before.
    MyComputerPanel::IsSelectCourSystemActive = false;
    GlobalMemery::GameBeggin();
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().registerScene(GameCover::kMenuScene, [this](engine::Scene&) { menuLoaded = true; });
    rt.scenes().loadNow("world");
  }

  void TearDown() override {
    engine::Log::stopCapture();
    engine::Log::setQuiet(quiet_);
    engine::Files::setDataFolder({});
    engine::Settings::reload();
    MyComputerPanel::IsSelectCourSystemActive = false;
    GlobalMemery::GameBeggin();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Builds the world's objects in the order the world scene makes them; they start on the
  // next frame.
  void build(MainCharacterName world = MainCharacterName::Pipi, std::vector<std::string> intro = {},
             SchoolYear year = SchoolYear::第一学年) {
    using engine::GameObject;
    GameObject* cam = GameObject::create("Main Camera");
    cam->transform().localPosition = {0, 0, -10};
    camera = cam->addComponent<engine::Camera>();

    gm = GameObject::create("GameManager")->addComponent<GameManager>();
    gm->WhosWorld = world;
    gm->CurrentSchoolYear = year;

    canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    timer = GameObject::create("Timer")->addComponent<Timer>();
    timer->Canvas = canvas;
    hub = GameObject::create("InteractiveManager")->addComponent<InteractiveManager>();
    hub->Canvas = canvas;
    characters = GameObject::create("CharacterManager")->addComponent<CharacterManager>();
    subjects = GameObject::create("SubjectManager")->addComponent<SubjectManager>();
    achievements = GameObject::create("AchivementSystem")->addComponent<AchivementSystem>();
    GameObject::create("EventManager")->addComponent<EventManager>();
    GameObject* sound = GameObject::create("SoundManager");
    sounds = sound->addComponent<SoundManager>();
    sounds->Sound_Source = sound->addComponent<engine::AudioSource>();
    sounds->bg_music = GameObject::create("Music", sound)->addComponent<engine::AudioSource>();

    // The dormitory, shown again whenever the desk closes.
    GameObject* zone = GameObject::create("GameZone");
    places = GameObject::create("PlaceManager")->addComponent<PlaceManager>();
    places->GameZone = zone;
    PlaceData dorm;
    dorm.PlaceName = PlaceManager::kDormitory;
    places->GameScenesList = {dorm};

    GameObject* body = GameObject::create("Player");
    body->transform().localPosition = {-1.035f, kGroundY, 0};
    auto* col = body->addComponent<engine::Collider2D>();
    col->size = {0.8f, 2.2f};
    col->isMoving = true;
    player = body->addComponent<Player>();
    player->MovingSpeed = 0.25f;

    desk = attachMyTable(area("MyTable", kDeskX, 2.5f));
    bed = attachMyBed(area("MyBed", kBedX, 3.0f));

    deskPanel = buildMyTablePanel(canvas)->getComponent<MyTablePanel>();
    bedPanel = buildMyBedPanel(canvas)->getComponent<MyBedPanel>();
    exam = buildExamPanel(canvas);
    cover = buildGameCover(canvas, intro)->getComponent<GameCover>();

    GameObject* layer = GameObject::createUi("MessageLayer", canvas);
    layer->transform().stretch();
    messages = layer->addComponent<MessageManager>();
    messages->MessageText = [](GameObject* parent) { return buildFloatingMessage(parent); };
    messages->EventPanel = [](GameObject* parent) { return buildEventPanel(parent); };
    dialogue = GameObject::createUi("Dialogue", canvas)->addComponent<DialogueManager>();

    hub->MyTablePanel = &deskPanel->gameObject();
    hub->Mbp = bedPanel;
    hub->ExamPanel = exam;
    gm->myTable = deskPanel;
    gm->gameCover = cover;
  }

  // A trigger area of the given width standing on the ground at x.
  engine::GameObject* area(const char* name, float x, float width) {
    engine::GameObject* o = engine::GameObject::create(name);
    o->transform().localPosition = {x, -2.0f, 0};
    auto* c = o->addComponent<engine::Collider2D>();
    c->size = {width, 3.0f};
    c->isTrigger = true;
    return o;
  }

  // Builds a world, lets it start and waits for the new game's cover to lift (no intro texts),
  // so the day is ready at the desk.
  void startNewGame(MainCharacterName world = MainCharacterName::Pipi,
                    SchoolYear year = SchoolYear::第一学年) {
    build(world, {}, year);
    stepSeconds(0.6f);
    clearMessageLayer();  // the first-day line
  }

  // Takes away whatever shows on the message layer (speech, notices, pop-ups).
  void clearMessageLayer() {
    for (const auto& child : messages->gameObject().children()) child->destroy();
    rt.step();
  }

  // Opens the course-selection entry so the desk and the bed stop refusing.
  void openCourseSelection() { MyComputerPanel::IsSelectCourSystemActive = false; }

  // Frames of 1/60 s until `seconds` of game time have passed.
  void stepSeconds(float seconds) {
    const double until = engine::Time::time() + seconds;
    while (engine::Time::time() + 1e-7 < until) rt.step();
  }

  // A press and release of the primary pointer button at a canvas point (two frames).
  void click(engine::Vec2 at = {640, 360}) {
    rt.input().pointerDown(at);
    rt.step();
    rt.input().pointerUp(at);
    rt.step();
  }
  // The same at a world point, through the main camera as it stands.
  void tapWorld(float x, float y = kGroundY) { click(camera->worldToScreen({x, y})); }

  // Runs frames until the protagonist stands still (at most `seconds`).
  void walkUntilStill(float seconds = 3) {
    float last = player->transform().localPosition.x;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      rt.step();
      const float now = player->transform().localPosition.x;
      if (now == last && i > 1) return;
      last = now;
    }
  }

  // The day covers now on the interface root, newest last.
  std::vector<engine::GameObject*> dayCovers() const {
    std::vector<engine::GameObject*> out;
    for (const auto& c : canvas->children())
      if (!c->destroyPending() && c->getComponent<BlackCover>()) out.push_back(c.get());
    return out;
  }
  std::string coverTitle() const {
    auto covers = dayCovers();
    if (covers.empty()) return "";
    auto* bc = covers.back()->getComponent<BlackCover>();
    return bc && bc->Title ? bc->Title->text : "";
  }

  std::string path(const char* file) const { return engine::Files::persistentPath() + file; }
  bool saved(const char* file) const { return std::filesystem::exists(path(file)); }
  void writeGarbage(const char* file) const {
    std::ofstream(path(file), std::ios::binary) << "not a save record";
  }

  engine::Runtime rt;
  bool menuLoaded = false;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
  GameManager* gm = nullptr;
  Timer* timer = nullptr;
  InteractiveManager* hub = nullptr;
  CharacterManager* characters = nullptr;
  SubjectManager* subjects = nullptr;
  AchivementSystem* achievements = nullptr;
  SoundManager* sounds = nullptr;
  PlaceManager* places = nullptr;
  Player* player = nullptr;
  MyTable* desk = nullptr;
  MyBed* bed = nullptr;
  MyTablePanel* deskPanel = nullptr;
  MyBedPanel* bedPanel = nullptr;
  engine::GameObject* exam = nullptr;
  GameCover* cover = nullptr;
  MessageManager* messages = nullptr;
  DialogueManager* dialogue = nullptr;

 private:
  std::filesystem::path dir_;
  bool quiet_ = false;
};

}  // namespace game::testing
