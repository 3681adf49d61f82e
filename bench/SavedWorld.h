#pragma once
// What the benchmarks of the world share: a data folder holding a saved first day of a world,
// and that world continued from it up to the moment its places take taps.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/hub/InteractiveManager.h"
#include "core/run/GameManager.h"
#include "core/scenes/Game.h"
#include "engine/Files.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "phone/MyComputerPanel.h"

namespace bench {

// A temporary folder, removed with everything in it when the program ends.
struct TemporaryFolder {
  std::string path;
  TemporaryFolder() {
    char tmpl[] = "/tmp/campus-bench-XXXXXX";
    if (const char* made = mkdtemp(tmpl)) path = made;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// The world scene of a protagonist ("Pipi", "Xiaohu", "Feifei").
inline std::string worldScene(const std::string& who) {
  if (who == "Xiaohu") return "02-XiaohuWorld";
  if (who == "Feifei") return "03-FeifeiWorld";
  return "01-PipiWorld";
}

// A data folder holding a saved first day of `who`'s world, made by playing a new game to the
// desk and writing the save through a day's end, once. The data folder is set to it. Called
// before the benchmark makes its own runtime.
inline std::string savedGameFolder(const std::string& who = "Pipi") {
  static TemporaryFolder folder;
  const std::string dir = folder.path + "/" + who;
  engine::Files::setDataFolder(dir);
  engine::Settings::reload();
  if (std::filesystem::exists(dir + "/gamesave.save")) return dir;
  std::filesystem::create_directories(dir);
  engine::Settings::SetInt("有存档3.0", 0);
  engine::Settings::SetString("主角", who);
  engine::Runtime rt;
  game::registerScenes(rt.scenes());
  rt.scenes().loadNow(worldScene(who));
  rt.steps(10);
  if (game::GameManager* gm = game::GameManager::Instance.get()) gm->SaveAllDate();
  return dir;
}

// Continues the saved game of `who` (made by savedGameFolder before `rt` was) in `rt` and leaves
// the desk for the dormitory, as if the course-selection entry had been opened. `step` runs
// one frame.
template <class Step>
void continueToTheDormitory(engine::Runtime& rt, const std::string& who, Step step) {
  game::registerScenes(rt.scenes());
  engine::Settings::SetInt("有存档3.0", 1);
  rt.scenes().loadNow(worldScene(who));
  for (int i = 0; i < 120; ++i) step();
  game::MyComputerPanel::IsSelectCourSystemActive = false;
  if (auto* hub = game::InteractiveManager::Instance.get()) hub->CloseMyTablePanel();
  for (int i = 0; i < 60; ++i) step();
}

}  // namespace bench
