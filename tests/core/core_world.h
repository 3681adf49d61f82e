#pragma once
// A small world scene for the core's tests: a canvas with the message layer, the calendar,
// the player, the game manager, the speech service and the sound service, in a temporary data
// folder, with a fixed random seed and the log captured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "characters/DialogueManager.h"
#include "characters/SpeechBox.h"
#include "core/calendar/Timer.h"
#include "core/interface/MessageManager.h"
#include "core/interface/MessageText.h"
#include "core/interface/SoundManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game::testing {

class CoreWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("campus-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Files::setDataFolder(dir_);
    engine::Settings::reload();
    engine::Random::seed(20240601);
    quiet_ = engine::Log::quiet();
    engine::Log::setQuiet(true);
    engine::Log::startCapture();
    engine::NullAudioBackend::instance().clearRecord();

    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    using engine::GameObject;
    canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    gameManager = GameObject::create("GameManager")->addComponent<GameManager>();
    timer = GameObject::create("Timer")->addComponent<Timer>();
    timer->Canvas = canvas;
    GameObject* layer = GameObject::createUi("MessageLayer", canvas);
    layer->transform().stretch();
    messages = layer->addComponent<MessageManager>();
    player = GameObject::create("Player")->addComponent<Player>();
    dialogue = GameObject::createUi("Dialogue", canvas)->addComponent<DialogueManager>();
    GameObject* sound = GameObject::create("SoundManager");
    sounds = sound->addComponent<SoundManager>();
    sounds->Sound_Source = sound->addComponent<engine::AudioSource>();
    rt.step();  // every manager starts; the new game says its first-day line
    for (const auto& child : messages->gameObject().children()) child->destroy();
    rt.step();
    engine::NullAudioBackend::instance().clearRecord();
  }

  void TearDown() override {
    engine::Log::stopCapture();
    engine::Log::setQuiet(quiet_);
    engine::NullAudioBackend::instance().clearRecord();
    engine::Files::setDataFolder({});
    engine::Settings::reload();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Frames of `dt` until `seconds` of game time have passed.
  void stepSeconds(float seconds, float dt = engine::Time::kFixedStep) {
    const double until = engine::Time::time() + seconds;
    while (engine::Time::time() + 1e-7 < until) rt.step(dt);
  }

  // A press and release of the primary pointer button (two frames).
  void click(engine::Vec2 at = {640, 360}) {
    rt.input().pointerDown(at);
    rt.step();
    rt.input().pointerUp(at);
    rt.step();
  }

  // The speech boxes on the message layer.
  int speechBoxes() const {
    return static_cast<int>(messages->gameObject().getComponentsInChildren<SpeechBox>(true).size());
  }
  // Clicks, a second apart, until no speech box is left on the message layer.
  void clickThroughSpeech(int most = 30) {
    for (int i = 0; i < most && speechBoxes() > 0; ++i) {
      stepSeconds(1);
      click();
      stepSeconds(0.3f);  // a last sentence's box scales out and goes
    }
  }

  // The floating notices on the message layer, as (text, colour).
  struct Notice {
    std::string text;
    engine::Color color;
  };
  std::vector<Notice> notices() const {
    std::vector<Notice> out;
    for (const auto& child : messages->gameObject().children()) {
      if (child->destroyPending() || !child->getComponent<MessageText>()) continue;
      auto* t = child->getComponentInChildren<engine::ui::Text>(true);
      out.push_back({t ? t->text : "", t ? t->color : engine::Color{}});
    }
    return out;
  }

  // How often a sound ("Sounds/脚步") has been played since the last clear.
  static int played(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::NullAudioBackend::instance().played()) n += p.clip == clip;
    return n;
  }

  engine::Runtime rt;
  engine::GameObject* canvas = nullptr;
  GameManager* gameManager = nullptr;
  Timer* timer = nullptr;
  MessageManager* messages = nullptr;
  Player* player = nullptr;
  DialogueManager* dialogue = nullptr;
  SoundManager* sounds = nullptr;

 private:
  std::filesystem::path dir_;
  bool quiet_ = false;
};

}  // namespace game::testing
