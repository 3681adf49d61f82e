// The places' pictures as a player meets them, in a hidden window on SDL's offscreen driver and
// software renderer:
// - the resident memory of touring every place of the first world, twice over (the peak of
//   each tour, and how much the second ends above the first);
// - the longest frame of entering every place of a world by travel, the first time each is
//   entered, with the frames where a place showed through its lifting cover unfinished;
// - a warm frame of a place drawn from its pictures, beside the same frame with every picture
//   missing, as the game drew it before it had pictures (drawing only, drawn even when nothing
//   changed).
// The frames of a tour run in real time, a sixtieth of a second apart, as the window runs them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SavedWorld.h"
#include "core/places/GameScenes.h"
#include "core/places/PlaceManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/sdl/Frontend.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);
const char* const kWho[] = {"Pipi", "Xiaohu", "Feifei"};

void offscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Log::setQuiet(true);
}

// A value of /proc/self/status in MiB ("VmHWM", "VmRSS").
double statusMiB(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
  return 0;
}

// Starts the peak resident memory over from what is resident now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A world continued from its save in a hidden window, run a frame at a time in real time.
struct World {
  engine::Runtime rt;
  engine::sdl::Frontend window;
  bool ok = false;
  Clock::time_point last = Clock::now();
  double longestMs = 0;  // of the frames timed since it was last cleared
  int framesOver33 = 0;

  explicit World(const std::string& who) {
    offscreen();
    bench::savedGameFolder(who);
    ok = window.open("bench", {.vsync = false, .audio = false, .hidden = true});
    if (!ok) return;
    rt.setRenderer(&window);
    bench::continueToTheDormitory(rt, who, [this] { frame(); });
    longestMs = 0;
    framesOver33 = 0;
  }
  ~World() { rt.setRenderer(nullptr); }

  // One frame of the window, timed; then the rest of its sixtieth of a second passes.
  void frame() {
    const Clock::time_point start = Clock::now();
    const float dt = std::min(std::chrono::duration<float>(start - last).count(), 0.1f);
    last = start;
    window.frame(rt, dt);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    longestMs = std::max(longestMs, ms);
    framesOver33 += ms > 33;
    std::this_thread::sleep_until(start + kFrame);
  }

  std::vector<std::string> places() const {
    std::vector<std::string> names;
    if (game::PlaceManager* pm = game::PlaceManager::Instance.get())
      for (const game::PlaceData& p : pm->GameScenesList) names.push_back(p.PlaceName);
    return names;
  }
  std::string here() const {
    game::PlaceManager* pm = game::PlaceManager::Instance.get();
    return pm && pm->CurrentGameScene ? pm->CurrentGameScene->gameObject().name() : "";
  }

  // Travels to `place` and runs frames until the cover of the trip is gone. Counts the frames
  // where the place showed through the cover with a picture of it still missing.
  bool travel(const std::string& place, int& unfinished) {
    game::PlaceManager* pm = game::PlaceManager::Instance.get();
    engine::GameObject* canvas = rt.scenes().activeScene()->findRoot("Canvas");
    if (!pm || !canvas) return false;
    pm->GoPlace(place, 0);
    bool covered = false;
    for (int i = 0; i < 600; ++i) {
      frame();
      engine::GameObject* cover = canvas->find("BlackCover");
      covered = covered || cover;
      auto* group = cover ? cover->getComponent<engine::ui::CanvasGroup>() : nullptr;
      const bool showsThrough = !group || group->alpha < 1;
      if (here() == place && showsThrough && window.spriteCache()->picturesMissed() > 0)
        ++unfinished;
      if (here() == place && covered && !cover) return true;
    }
    return false;
  }

  // Every place but the one it is in, then back there. False when a trip did not arrive.
  bool tour(int& unfinished) {
    const std::string start = here();
    for (const std::string& p : places())
      if (p != start && !travel(p, unfinished)) return false;
    return travel(start, unfinished);
  }
};

void BM_TourOfEveryPlaceMemory(benchmark::State& state) {
  for (auto _ : state) {
    World w(kWho[state.range(0)]);
    if (!w.ok) return state.SkipWithError("no offscreen window");
    int unfinished = 0;
    resetPeak();
    const bool first = w.tour(unfinished);
    const double peak1 = statusMiB("VmHWM"), rss1 = statusMiB("VmRSS");
    resetPeak();
    const bool second = w.tour(unfinished);
    const double peak2 = statusMiB("VmHWM"), rss2 = statusMiB("VmRSS");
    if (!first || !second) return state.SkipWithError("a trip did not arrive");
    state.counters["peakMiB"] = peak1;
    state.counters["secondPeakMiB"] = peak2;
    state.counters["residentAfterMiB"] = rss1;
    state.counters["growthMiB"] = rss2 - rss1;
    state.counters["pictureMiB"] = w.window.spriteCache()->pictureBytes() / 1048576.0;
  }
}
// The first world, which has the most places.
BENCHMARK(BM_TourOfEveryPlaceMemory)
    ->Arg(0)
    ->ArgName("world")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The time reported is the longest frame.
void BM_LongestFrameEnteringEveryPlace(benchmark::State& state) {
  for (auto _ : state) {
    World w(kWho[state.range(0)]);
    if (!w.ok) return state.SkipWithError("no offscreen window");
    int unfinished = 0;
    if (!w.tour(unfinished)) return state.SkipWithError("a trip did not arrive");
    state.SetIterationTime(w.longestMs / 1000);
    state.counters["places"] = static_cast<double>(w.places().size());
    state.counters["framesOver33ms"] = w.framesOver33;
    state.counters["unfinishedWhenUncovered"] = unfinished;
  }
}
BENCHMARK(BM_LongestFrameEnteringEveryPlace)
    ->DenseRange(0, 2)
    ->ArgName("world")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The resources with no pictures at all: every one a placeholder.
std::filesystem::path resourcesWithoutPictures() {
  static bench::TemporaryFolder folder;
  const std::filesystem::path root = folder.path;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(engine::Resources::root(), ec))
    if (e.path().filename() != "Enviroment")
      std::filesystem::create_directory_symlink(e.path(), root / e.path().filename(), ec);
  return root;
}

// Arguments: the place (by its order in the first world) and whether its pictures are there.
void BM_PlaceFrameWarm(benchmark::State& state) {
  const bool pictures = state.range(1) == 1;
  const std::filesystem::path real = engine::Resources::root();
  if (!pictures) engine::Resources::setRoot(resourcesWithoutPictures());
  {
    World w("Pipi");
    if (!w.ok) return state.SkipWithError("no offscreen window");
    const std::vector<std::string> places = w.places();
    const std::string place = places.at(static_cast<size_t>(state.range(0)));
    int unfinished = 0;
    if (w.here() != place && !w.travel(place, unfinished))
      return state.SkipWithError("the trip did not arrive");
    for (int i = 0; i < 30; ++i) w.frame();
    w.window.capture();  // every picture decoded
    for (auto _ : state) {
      w.window.redraw();
      w.window.render();
      w.window.finishDrawing();
    }
    state.SetLabel(place);
    state.counters["drawn"] = w.window.drawnCount();
    state.counters["pictures"] = static_cast<double>(w.window.spriteCache()->pictureTextures());
  }
  engine::Resources::setRoot(real);
}
BENCHMARK(BM_PlaceFrameWarm)
    ->ArgsProduct({{0, 4}, {1, 0}})
    ->ArgNames({"place", "pictures"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
