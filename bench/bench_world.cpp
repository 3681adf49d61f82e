// The world as a player meets it: Continue on the menu until the world takes taps, and one
// frame of a place with its status bars: headless, drawn (and carried out by the renderer, as
// if presented), and in the window when nothing changed (neither drawn nor presented).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SavedWorld.h"
#include "core/hub/InteractiveManager.h"
#include "core/menu/LoadGame.h"
#include "core/places/PlaceManager.h"
#include "core/run/GameManager.h"
#include "core/scenes/Game.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/sdl/Frontend.h"
#include "engine/sdl/SceneDrawer.h"

namespace {

// The world is taking taps once the desk can be left and no cover or load is under way.
bool worldTakesTaps(engine::Runtime& rt) {
  auto* hub = game::InteractiveManager::Instance.get();
  return rt.scenes().activeScene()->name() == "01-PipiWorld" && hub && game::PlaceManager::Instance;
}

void BM_ContinueUntilTheWorldTakesTaps(benchmark::State& state) {
  engine::Log::setQuiet(true);
  bench::savedGameFolder();
  int frames = 0;
  for (auto _ : state) {
    engine::Runtime rt;
    game::registerScenes(rt.scenes());
    rt.scenes().loadNow(game::kFirstScene);
    rt.step();
    auto* menu = engine::Runtime::current()->scenes().activeScene()->find("LoadGame", true);
    game::LoadGame* lg = menu ? menu->getComponent<game::LoadGame>() : nullptr;
    if (!lg) {
      state.SkipWithError("the menu has no controller");
      return;
    }
    lg->Continue();
    frames = 0;
    while (!worldTakesTaps(rt) && frames < 1000) {
      rt.step();
      ++frames;
    }
    rt.step();  // the world's start frame
    ++frames;
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_ContinueUntilTheWorldTakesTaps)->Unit(benchmark::kMillisecond)->Iterations(20);

enum class Frame { Headless, Drawn, Unchanged };

void worldFrame(benchmark::State& state, Frame kind) {
  engine::Log::setQuiet(true);
  bench::savedGameFolder();
  engine::Runtime rt;
  engine::sdl::Frontend window;
  const bool drawn = kind != Frame::Headless;
  if (drawn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!window.open("bench", {.vsync = false, .audio = false, .hidden = true})) {
      state.SkipWithError("no window");
      return;
    }
    rt.setRenderer(&window);
  }
  bench::continueToTheDormitory(rt, "Pipi", [&] { rt.step(); });
  if (kind == Frame::Headless) {
    for (auto _ : state) rt.step();
  } else if (kind == Frame::Drawn) {
    // Carried out by the renderer each frame, as a present would.
    for (auto _ : state) {
      window.redraw();
      rt.step();
      window.finishDrawing();
    }
  } else {
    window.frame(rt, engine::Time::kFixedStep);
    const uint64_t presented = window.presentedFrames();
    for (auto _ : state) window.frame(rt, engine::Time::kFixedStep);
    state.counters["presented"] = static_cast<double>(window.presentedFrames() - presented);
  }
  if (drawn) {
    state.counters["drawn"] = window.drawnCount();
    // How many times over the screen's pixels are filled.
    state.counters["screens"] = window.drawer()->lastDrawn().filledPixels() /
                                (engine::Runtime::kScreenWidth * engine::Runtime::kScreenHeight);
    if (const char* shot = std::getenv("CAMPUS_BENCH_SHOT")) window.screenshot(shot);
  }
  rt.setRenderer(nullptr);
}

void BM_WorldPlaceFrameHeadless(benchmark::State& state) { worldFrame(state, Frame::Headless); }
BENCHMARK(BM_WorldPlaceFrameHeadless)->Unit(benchmark::kMicrosecond);

// Drawn into the renderer's target and carried out; presenting the picture is the display's
// cost, not ours.
void BM_WorldPlaceFrameDrawn(benchmark::State& state) { worldFrame(state, Frame::Drawn); }
BENCHMARK(BM_WorldPlaceFrameDrawn)->Unit(benchmark::kMicrosecond);

// The window's whole frame when nothing in the place changed: neither drawn nor presented.
void BM_WorldPlaceFrameUnchanged(benchmark::State& state) { worldFrame(state, Frame::Unchanged); }
BENCHMARK(BM_WorldPlaceFrameUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
