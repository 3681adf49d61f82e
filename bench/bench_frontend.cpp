// The window front end on SDL's offscreen driver and software renderer: a busy interface frame
// with a warm text cache, a line of speech typed one character a frame, and a window opened
// again in a running process up to its first frame. The "Warm", "Empty" and "TypedLine" frames
// are drawing only (the draw calls and the renderer carrying them out, no runtime step, no
// present), drawn even when nothing changed; "StepAndPresent" is the whole frame the window
// runs when it draws: the runtime's step, drawing and the present; "Unchanged" the same frame
// when nothing changed, which the window neither draws nor presents.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/scenes/Game.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/sdl/Frontend.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/Ui.h"

namespace {

using namespace engine;

const char* const kLines[] = {"今天去图书馆自习",   "食堂的红烧肉很好吃",
                              "明天有高数考试",     "社团招新在操场",
                              "宿舍楼下的猫又来了", "<color=#ffcc00>好感度+5</color>"};

void offscreen() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Log::setQuiet(true);
}

GameObject* box(GameObject* parent, Rect r) {
  GameObject* o = GameObject::createUi("o", parent);
  Transform& t = o->transform();
  t.anchorMin = t.anchorMax = t.pivot = {0, 0};
  t.anchoredPosition = {r.x, r.y};
  t.sizeDelta = {r.w, r.h};
  return o;
}

// Draws a frame, changed or not, and waits for the renderer to carry it out, without
// presenting it.
void drawFrame(sdl::Frontend& fe) {
  fe.redraw();
  fe.render();
  fe.finishDrawing();
}

struct Scene300 {
  Runtime rt;
  sdl::Frontend fe;
  bool ok = false;
  Scene300() {
    offscreen();
    rt.scenes().registerScene("bench", [](Scene&) {});
    rt.scenes().loadNow("bench");
    ok = fe.open("bench", {.vsync = false, .audio = false, .hidden = true});
    rt.setRenderer(&fe);
  }
  GameObject* canvas() {
    GameObject* c = GameObject::createUi("Canvas", nullptr);
    c->addComponent<ui::Canvas>();
    return c;
  }
};

// 300 interface objects: 150 boxes and placeholders under 150 Chinese texts. Argument 0: a
// screenful of 120 x 44 rows (fill rate dominates); 1: 60 x 20 tags (cost per object).
void BM_InterfaceFrameWarm(benchmark::State& state) {
  const bool small = state.range(0) == 1;
  const float w = small ? 60 : 120, h = small ? 20 : 44;
  Scene300 s;
  if (!s.ok) return state.SkipWithError("no offscreen window");
  GameObject* c = s.canvas();
  for (int i = 0; i < 150; ++i) {
    const float x = (i % 10) * 128.0f, y = (i / 10) * 48.0f;
    auto* img = box(c, {x, y, w, h})->addComponent<ui::Image>();
    if (i % 3 == 0) img->sprite = "Enviroment/UI/Button" + std::to_string(i % 12);
    img->color = {0.3f + (i % 5) * 0.1f, 0.4f, 0.5f, i % 4 == 0 ? 0.8f : 1.0f};
    auto* t = box(c, {x + 2, y + 2, w - 4, h - 4})->addComponent<ui::Text>();
    t->text = small ? "中文字" : kLines[i % 6];
    t->fontSize = small ? 12 : 14 + i % 3 * 2;
  }
  s.rt.step();
  s.fe.render();
  const uint64_t warm = s.fe.textCache()->rasterisations();
  for (auto _ : state) drawFrame(s.fe);
  if (s.fe.textCache()->rasterisations() != warm) state.SkipWithError("text was rasterised again");
  state.counters["drawn"] = s.fe.drawnCount();
}
BENCHMARK(BM_InterfaceFrameWarm)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

// 150 boxes under 150 texts, for the whole frames.
void fillBoxesAndTexts(Scene300& s) {
  GameObject* c = s.canvas();
  for (int i = 0; i < 150; ++i) {
    const float x = (i % 10) * 128.0f, y = (i / 10) * 48.0f;
    box(c, {x, y, 120, 44})->addComponent<ui::Image>();
    auto* t = box(c, {x + 4, y + 4, 112, 36})->addComponent<ui::Text>();
    t->text = kLines[i % 6];
    t->fontSize = 16;
  }
  s.rt.step();
}

// The same frame with the runtime's whole step (layout, input, updates) and the present.
void BM_InterfaceFrameStepAndPresent(benchmark::State& state) {
  Scene300 s;
  if (!s.ok) return state.SkipWithError("no offscreen window");
  fillBoxesAndTexts(s);
  for (auto _ : state) {
    s.fe.redraw();
    s.fe.frame(s.rt, Time::kFixedStep);
  }
}
BENCHMARK(BM_InterfaceFrameStepAndPresent)->Unit(benchmark::kMillisecond);

// The same frame when nothing changed: the step and the making of the frame, which is then
// found to be the one shown.
void BM_InterfaceFrameUnchanged(benchmark::State& state) {
  Scene300 s;
  if (!s.ok) return state.SkipWithError("no offscreen window");
  fillBoxesAndTexts(s);
  s.fe.frame(s.rt, Time::kFixedStep);
  const uint64_t presented = s.fe.presentedFrames();
  for (auto _ : state) s.fe.frame(s.rt, Time::kFixedStep);
  if (s.fe.presentedFrames() != presented) state.SkipWithError("an unchanged frame was presented");
}
BENCHMARK(BM_InterfaceFrameUnchanged)->Unit(benchmark::kMicrosecond);

// An empty frame: clearing the screen, the floor under every frame.
void BM_EmptyFrame(benchmark::State& state) {
  Scene300 s;
  if (!s.ok) return state.SkipWithError("no offscreen window");
  s.canvas();
  s.rt.step();
  for (auto _ : state) drawFrame(s.fe);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// A speech line typed one character a frame: the frame with that single text re-rasterised.
// Its own cost is this minus BM_EmptyFrame.
void BM_TypedLineFrame(benchmark::State& state) {
  Scene300 s;
  if (!s.ok) return state.SkipWithError("no offscreen window");
  GameObject* c = s.canvas();
  auto* t = box(c, {100, 100, 1000, 120})->addComponent<ui::Text>();
  t->fontSize = 28;
  const std::u32string line =
      decodeUtf8("我叫小明，是这学期刚转来的新同学，请多关照！以后一起去上课吧。");
  size_t n = 0;
  s.rt.step();
  for (auto _ : state) {
    n = n % line.size() + 1;
    t->text = encodeUtf8(line.substr(0, n));
    drawFrame(s.fe);
  }
}
BENCHMARK(BM_TypedLineFrame)->Unit(benchmark::kMicrosecond);

// The window opened again inside a running process (SDL and the libraries loaded already) up
// to its first frame: window, renderer, font, the first scene, one frame presented. The sound
// device would open at the next frame. The whole start-up of the game, as a process, is in
// bench_startup.
void BM_WindowReopenedToFirstFrame(benchmark::State& state) {
  offscreen();
  for (auto _ : state) {
    Runtime rt;
    sdl::Frontend fe;
    if (!fe.open("campus", {.vsync = false, .audio = true, .hidden = true}))
      return state.SkipWithError("no offscreen window");
    game::registerScenes(rt.scenes());
    rt.scenes().loadNow(game::kFirstScene);
    fe.frame(rt, Time::kFixedStep);
    state.PauseTiming();
    fe.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowReopenedToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
