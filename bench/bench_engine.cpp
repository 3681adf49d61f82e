// The object tree at growing sizes, headless: one frame of N objects with a component each and
// one in four waiting out a timed sequence; unloading a scene of N root objects; destroying N
// hidden objects in one frame. Each runs at 500 to 32,000 objects, so that growth shows: each
// should double with the size, not quadruple.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

using engine::GameObject;

class Spinner : public engine::Component {
 public:
  float angle = 0;
  void update() override { transform().localRotation = angle += 0.5f; }
};

// Nothing to do: what the engine costs around a component that does nothing itself.
class Idle : public engine::Component {};

engine::Sequence pulse(engine::Component* owner) {
  for (;;) {
    co_await engine::Wait::seconds(0.25f);
    owner->transform().localScale.x += 0.001f;
    co_await engine::Wait::frame();
  }
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int n = 500; n <= 32000; n *= 2) b->Arg(n);
}

struct Engine {
  engine::Runtime rt;
  Engine() {
    engine::Log::setQuiet(true);
    rt.scenes().registerScene("empty", [](engine::Scene&) {});
    rt.scenes().loadNow("empty");
  }
};

// Groups of 20 (a spinning group and its 19 spinning items); every fourth object also runs a
// sequence.
void BM_EngineFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine e;
  GameObject* root = GameObject::create("root");
  for (int made = 0; made < n;) {
    GameObject* group = GameObject::create("group", root);
    for (int j = 0; j < 20 && made < n; ++j, ++made) {
      GameObject* o = j == 0 ? group : GameObject::create("item", group);
      auto* s = o->addComponent<Spinner>();
      if (made % 4 == 0) s->startSequence(pulse(s));
    }
  }
  e.rt.steps(2);
  for (auto _ : state) e.rt.step();
  state.counters["components"] = static_cast<double>(e.rt.componentCount());
  state.counters["sequences"] = static_cast<double>(e.rt.scheduler().runningCount());
}
BENCHMARK(BM_EngineFrame)->Apply(sizes)->Unit(benchmark::kMicrosecond);

// A scene of N roots, each with a component, replaced by an empty one: only the unloading is
// timed.
void BM_SceneUnload(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine e;
  e.rt.scenes().registerScene("roots", [n](engine::Scene&) {
    for (int i = 0; i < n; ++i) GameObject::create("root")->addComponent<Idle>();
  });
  for (auto _ : state) {
    e.rt.scenes().loadNow("roots");
    e.rt.step();
    const auto t0 = std::chrono::steady_clock::now();
    e.rt.scenes().loadNow("empty");
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
}
BENCHMARK(BM_SceneUnload)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond);

// N hidden roots (never started, as under a closed panel), each with a component, destroyed in
// one frame in the order they were made: only that frame is timed.
void BM_DestroyHiddenObjects(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Engine e;
  std::vector<GameObject*> objects(n);
  for (auto _ : state) {
    for (auto& o : objects) {
      o = GameObject::create("hidden");
      o->setActive(false);
      o->addComponent<Idle>();
    }
    e.rt.step();
    const auto t0 = std::chrono::steady_clock::now();
    for (GameObject* o : objects) o->destroy();
    e.rt.step();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
}
BENCHMARK(BM_DestroyHiddenObjects)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
