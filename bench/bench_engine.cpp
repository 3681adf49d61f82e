// One headless frame of a large tree: 2,000 objects with a component each and 500 sequences
// waiting out their time.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;
  void update() override { transform().localRotation = angle += 0.5f; }
};

engine::Sequence pulse(engine::Component* owner) {
  for (;;) {
    co_await engine::Wait::seconds(0.25f);
    owner->transform().localScale.x += 0.001f;
    co_await engine::Wait::frame();
  }
}

void BM_EngineFrame(benchmark::State& state) {
  engine::Runtime rt;
  rt.scenes().registerScene("bench", [](engine::Scene&) {
    engine::GameObject* root = engine::GameObject::create("root");
    int made = 0;
    for (int i = 0; i < 100; ++i) {
      engine::GameObject* group = engine::GameObject::create("group", root);
      group->addComponent<Spinner>();
      ++made;
      for (int j = 0; j < 19; ++j) {
        engine::GameObject* o = engine::GameObject::create("item", group);
        auto* s = o->addComponent<Spinner>();
        ++made;
        if ((i * 19 + j) % 4 == 0 && made <= 2000) s->startSequence(pulse(s));
      }
    }
  });
  rt.scenes().loadNow("bench");
  rt.steps(2);
  for (auto _ : state) rt.step();
  state.counters["components"] = static_cast<double>(rt.componentCount());
  state.counters["sequences"] = static_cast<double>(rt.scheduler().runningCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
