// One activity from the click on its option to its gains, in the first world run headless: the
// cost check, the costs taken, the handler found by name and run (a friend's book tip: favour,
// the good-book chance, and her line with the event pop-up started). No cover is waited for.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "core/interface/MessageManager.h"
#include "core/scenes/Game.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace {

void BM_ActivityFromItsOptionToItsGains(benchmark::State& state) {
  engine::Log::setQuiet(true);
  char tmpl[] = "/tmp/campus-bench-XXXXXX";
  const char* dir = mkdtemp(tmpl);
  if (!dir) {
    state.SkipWithError("no temporary folder");
    return;
  }
  engine::Files::setDataFolder(dir);
  engine::Settings::reload();
  engine::Settings::SetInt("有存档3.0", 0);
  engine::Settings::SetString("主角", "Pipi");
  {
    engine::Runtime rt;
    game::registerScenes(rt.scenes());
    rt.scenes().loadNow("01-PipiWorld");
    rt.steps(10);
    auto* characters = game::CharacterManager::Instance.get();
    auto* dialogue = game::DialogueManager::Instance.get();
    game::Character* friendOfBooks = characters ? characters->GetCharacter("静静") : nullptr;
    if (!dialogue || !friendOfBooks || !game::MessageManager::Instance) {
      state.SkipWithError("the world has no dialogue or no 静静");
      return;
    }
    dialogue->TalkWithCharacter(*friendOfBooks, {});
    game::OptionInfo tip;
    tip.CharacterOrItemName = "静静";
    tip.OptionName = tip.ActivityName = "推荐好书";
    int shown = 0;
    for (auto _ : state) {
      if (characters->TryDoActivity(tip)) {
        characters->OptionConsum(tip);
        characters->DoActivity(tip.ActivityName, tip);
      }
      // The boxes and pop-ups each one starts are cleared now and then, outside the measure.
      if (++shown == 50) {
        state.PauseTiming();
        for (const auto& c : game::MessageManager::Instance->gameObject().children()) c->destroy();
        friendOfBooks->PatienceRecover();
        rt.step();
        shown = 0;
        state.ResumeTiming();
      }
    }
  }
  engine::Files::setDataFolder({});
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_ActivityFromItsOptionToItsGains)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
