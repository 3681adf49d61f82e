// Starts the game: in a window, or headless with the fixed step for tests and scripts.
//   campus [--headless] [--script FILE|-] [--seed N] [--data-dir DIR]
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "core/scenes/Game.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ScriptDriver.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/sdl/Frontend.h"

namespace {

// The player's choice of renderer, by the name SDL knows it by ("software", "opengl"); empty or
// "auto" lets the window choose.
constexpr const char* kRendererSetting = "engine.renderer";

struct Options {
  bool headless = false;
  std::string script;
  bool hasSeed = false;
  unsigned long long seed = 0;
  std::string dataDir;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      try {
        o.seed = std::stoull(v);
      } catch (...) {
        return false;
      }
      o.hasSeed = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    std::cerr << "usage: campus [--headless] [--script FILE|-] [--seed N] [--data-dir DIR]\n";
    return 2;
  }
  if (!opt.dataDir.empty()) engine::Files::setDataFolder(opt.dataDir);
  if (opt.hasSeed) engine::Random::seed(opt.seed);

  engine::Runtime rt;
  // The window opens before the first scene, so its font measures the first layout and its
  // sound plays the first music (once the first frame is shown). Scripts run frame by frame
  // without waiting for vsync.
  engine::sdl::Frontend window;
  const bool windowed =
      !opt.headless &&
      window.open("campus", {.vsync = opt.script.empty(),
                             .renderer = engine::Settings::GetString(kRendererSetting)});
  if (!opt.headless && !windowed)
    engine::Log::warning("no window could be opened; running headless");
  game::registerScenes(rt.scenes());
  rt.scenes().loadNow(game::kFirstScene);

  engine::ScriptDriver driver(rt);
  driver.setQuitCheck([] { return engine::Application::quitRequested(); });
  if (windowed) {
    rt.setRenderer(&window);
    driver.setFrameRunner([&] { window.frame(rt, engine::Time::kFixedStep); });
    driver.setScreenshot([&](const std::string& path) { return window.screenshot(path); });
  }

  int status = 0;
  if (!opt.script.empty()) {
    int failures = 0;
    if (opt.script == "-") {
      failures = driver.run(std::cin);
    } else {
      std::ifstream f(opt.script);
      if (!f) {
        std::cerr << "cannot read script " << opt.script << "\n";
        return 2;
      }
      failures = driver.run(f);
    }
    if (failures) std::cerr << failures << " script command(s) failed\n";
    status = failures ? 1 : 0;
  } else {
    while (!engine::Application::quitRequested()) {
      if (windowed)
        window.frame(rt);
      else
        rt.step();
    }
  }
  // Quitting does not wait for the sound device to play out its buffers.
  window.closeForExit();
  return status;
}
