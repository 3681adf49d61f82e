// One activity of a place, from the tap on its option's row to its gains: the cost check, the
// charge, the handler found by name, its gains and the start of its line (headless; the
// handlers measured have no cover to wait for).
#include <benchmark/benchmark.h>

#include <string>

#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "characters/NewOption.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/SoundManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::GameObject;

struct World {
  engine::Runtime rt;
  GameObject* layer = nullptr;
  game::NewOption* row = nullptr;

  World() {
    engine::Log::setQuiet(true);
    engine::Random::seed(1);
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    GameObject::create("GameManager")->addComponent<game::GameManager>();
    GameObject* canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    GameObject::create("Timer")->addComponent<game::Timer>()->Canvas = canvas;
    GameObject::create("InteractiveManager")->addComponent<game::InteractiveManager>();
    GameObject::create("CharacterManager")->addComponent<game::CharacterManager>();
    GameObject::create("Player")->addComponent<game::Player>();
    GameObject* sound = GameObject::create("SoundManager");
    sound->addComponent<game::SoundManager>()->Sound_Source =
        sound->addComponent<engine::AudioSource>();
    layer = GameObject::createUi("MessageLayer", canvas);
    layer->transform().stretch();
    layer->addComponent<game::MessageManager>();
    GameObject::createUi("Dialogue", canvas)->addComponent<game::DialogueManager>();
    row = GameObject::createUi("Row", canvas)->addComponent<game::NewOption>();
    rt.step();
  }

  // What the last tap left: the line on the message layer, the gains on the stack, the day's
  // marker, the money and the action points spent.
  void clear() {
    for (const auto& child : layer->children()) child->destroy();
    game::MessageManager::Instance->MessageStack.clear();
    game::GlobalMemery::OneDayMemeryStr.clear();
    game::Player::Instance->money = 1000;
    game::PlayerPropertise& me = game::Player::Instance->playerPropertise;
    me.HappinessLoseInfixAndNoDisplay(me.GetHappiness() - 50);
    game::Timer::Instance->SetActionPoint(100);
    rt.step();
  }
};

void BM_PlaceActivityFromTapToGains(benchmark::State& state, const char* activity,
                                    game::NpcLabelType kind, const char* label) {
  World w;
  game::OptionInfo& o = w.row->info;
  o.InfoType = kind;
  o.CharacterOrItemName = label;
  o.OptionName = activity;
  o.ActivityName = activity;
  o.ActionPointComsume = 10;
  o.MoneySpend = 5;
  w.clear();
  w.row->OnClick();
  // Charged and not given back: the handler ran and did not refuse.
  if (game::Player::Instance->money != 1000 - o.MoneySpend) {
    state.SkipWithError("the activity was refused");
    return;
  }
  w.clear();
  for (auto _ : state) {
    w.row->OnClick();
    state.PauseTiming();
    w.clear();
    state.ResumeTiming();
  }
}

}  // namespace

// A meal over the canteen counter (a marker, an action-point gain, a nameless line); a talk on
// the street (two counters, two attribute gains); the cat (a mood gain, the protagonist's line).
BENCHMARK_CAPTURE(BM_PlaceActivityFromTapToGains, canteen_meal, "两荤两素",
                  game::NpcLabelType::Item, "大阿姨")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlaceActivityFromTapToGains, street_talk, "谈现实", game::NpcLabelType::Nobody,
                  "大叔")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlaceActivityFromTapToGains, cat, "撸猫", game::NpcLabelType::Item, "猫")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
