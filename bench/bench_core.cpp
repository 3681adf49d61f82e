// The core's hot paths: a day pass of the calendar with the player and the day memory, and a
// headless frame with five floating notices rising and one event pop-up typing.
#include <benchmark/benchmark.h>

#include <string>

#include "characters/DialogueManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/interface/EventPanel.h"
#include "core/interface/MessageManager.h"
#include "core/interface/MessageText.h"
#include "core/player/Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::GameObject;

// The managers are put together by hand in an empty scene. The pointers stay usable as long as
// `rt`, which is declared first and therefore destroyed last.
struct World {
  engine::Runtime rt;
  GameObject* canvas = nullptr;
  game::Timer* timer = nullptr;
  game::MessageManager* messages = nullptr;
  game::Player* player = nullptr;

  World() {
    engine::Log::setQuiet(true);
    engine::Random::seed(1);
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    timer = GameObject::create("Timer")->addComponent<game::Timer>();
    // Set before the first step, so the timer already has its canvas when frames begin to run.
    timer->Canvas = canvas;
    GameObject* layer = GameObject::createUi("MessageLayer", canvas);
    layer->transform().stretch();
    messages = layer->addComponent<game::MessageManager>();
    player = GameObject::create("Player")->addComponent<game::Player>();
    GameObject::createUi("Dialogue", canvas)->addComponent<game::DialogueManager>();
    // What the game manager adds when the world starts; the save of everything belongs to
    // the run, which this bench leaves out.
    timer->AddAfterDayPassEvent(&game::GlobalMemery::DayGone);
    rt.step();
  }
};

void BM_DayPass(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    // Going back to day 3 makes each pass start from the same date; otherwise a thousand
    // iterations would walk the calendar through a thousand days. The memory pushed next gives
    // DayGone, registered in the constructor, an entry to handle.
    w.timer->SetDay(3);
    game::GlobalMemery::OneDayMemeryStr.push_back("吃过了");
    w.timer->DayPass();
    benchmark::DoNotOptimize(w.timer->GetActionPoint());
  }
}
BENCHMARK(BM_DayPass)->Unit(benchmark::kMicrosecond);

// A destroyed object stays among the children until a later step, so those pending are skipped:
// five live notices and two pending count as five.
int NoticeCount(const game::MessageManager& m) {
  int n = 0;
  for (const auto& c : m.gameObject().children())
    n += !c->destroyPending() && c->getComponent<game::MessageText>() != nullptr;
  return n;
}

// Searches below each child, because the panel is not on the child itself but deeper; null means
// no live pop-up.
game::EventPanel* OpenPanel(const game::MessageManager& m) {
  for (const auto& c : m.gameObject().children())
    if (!c->destroyPending())
      if (auto* p = c->getComponentInChildren<game::EventPanel>(true)) return p;
  return nullptr;
}

void BM_FrameWithNoticesAndPopUp(benchmark::State& state) {
  World w;
  std::string content;
  for (int i = 0; i < 40; ++i) content += "今天在图书馆看书，";
  for (auto _ : state) {
    // The null test comes before the read of ClickerContinueIsReady, so the panel is dereferenced
    // only when there is one.
    if (NoticeCount(*w.messages) < 5 || !OpenPanel(*w.messages) ||
        OpenPanel(*w.messages)->ClickerContinueIsReady) {
      state.PauseTiming();
      // With three notices left, two calls restore five. The loop ends only because a shown notice
      // is counted at once, without a step in between.
      while (NoticeCount(*w.messages) < 5)
        w.messages->ShowMessageImmediate("行动力不足啦。", game::MessageColor::Red);
      game::EventPanel* panel = OpenPanel(*w.messages);
      if (panel && panel->ClickerContinueIsReady) {
        // Destroying the parent removes the whole pop-up, not just the panel's object. Clearing
        // the pointer makes the next block open a new one; a panel still typing is kept.
        panel->gameObject().parent()->destroy();
        panel = nullptr;
      }
      if (!panel) {
        w.messages->PushMessageInStack("智商+5");
        w.messages->ShowEventPanel(content);
      }
      state.ResumeTiming();
    }
    w.rt.step();
  }
  // Counted after the last step, so it can be below five if a notice ended in that frame.
  state.counters["notices"] = NoticeCount(*w.messages);
}
BENCHMARK(BM_FrameWithNoticesAndPopUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
