// One day pass of a whole world: the daily changes, the morning, the hooks of every manager
// and the save of every file, each flushed to disk. It should stay well under 10 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/places/PlaceManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "studies/AchivementSystem.h"
#include "studies/SubjectManager.h"

namespace {

using engine::GameObject;

// Each timed pass is SetDay followed by DayPass on one world that is built once. Scene load and
// the first step happen before the loop, so their cost stays out of the figure.
void BM_DayPassWithSave(benchmark::State& state) {
  // The process id in the name keeps two runs at the same time from deleting or overwriting each
  // other's files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("campus-bench-run-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The folder is set before the runtime exists, so the world built below already has it as its
  // data folder.
  engine::Files::setDataFolder(dir);
  engine::Settings::reload();
  engine::Log::setQuiet(true);
  {
    engine::Runtime rt;
    // The canvas is made before the timer, the message layer and the dialogue because it is handed
    // to all three.
    rt.scenes().registerScene("world", [](engine::Scene&) {
      GameObject::create("GameManager")->addComponent<game::GameManager>();
      GameObject* canvas = GameObject::createUi("Canvas", nullptr);
      canvas->addComponent<engine::ui::Canvas>();
      GameObject::create("Timer")->addComponent<game::Timer>()->Canvas = canvas;
      GameObject::create("InteractiveManager")->addComponent<game::InteractiveManager>();
      GameObject::create("CharacterManager")->addComponent<game::CharacterManager>();
      GameObject::create("SubjectManager")->addComponent<game::SubjectManager>();
      GameObject::create("AchivementSystem")->addComponent<game::AchivementSystem>();
      auto* places = GameObject::create("PlaceManager")->addComponent<game::PlaceManager>();
      places->GameZone = GameObject::create("GameZone");
      GameObject::create("Player")->addComponent<game::Player>();
      GameObject::createUi("MessageLayer", canvas)->addComponent<game::MessageManager>();
      GameObject::createUi("Dialogue", canvas)->addComponent<game::DialogueManager>();
    });
    rt.scenes().loadNow("world");
    rt.step();
    game::Timer* timer = game::Timer::Instance.get();
    for (auto _ : state) {
      // Puts the day back to 1 so that the passes don't walk on through the calendar: the
      // thousandth starts from the same day number as the first.
      timer->SetDay(1);
      timer->DayPass();
    }
  }
  // The inner block has ended, so the runtime is destroyed before the data folder is reset and the
  // directory removed.
  engine::Files::setDataFolder({});
  engine::Settings::reload();
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_DayPassWithSave)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
