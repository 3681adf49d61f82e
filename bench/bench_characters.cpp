// The characters' hot paths: a headless frame with a person's speech box typing and an option
// box sliding in; reading a world's persons from "CharacterSetting"; one greeting look-up with
// the reload of "Dialogue" that every look-up makes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "characters/CharacterManager.h"
#include "characters/CharacterSetting.h"
#include "characters/CharacterWord.h"
#include "characters/DialogueManager.h"
#include "characters/DialogueTemplates.h"
#include "characters/NewOptionBox.h"
#include "characters/XmlHandle.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/interface/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::GameObject;

// `rt` is declared first, so it exists before the constructor's body creates objects in it and is
// destroyed after the other members. The raw pointers refer to objects living in that runtime.
struct World {
  engine::Runtime rt;
  GameObject* layer = nullptr;
  game::DialogueManager* dialogue = nullptr;
  std::vector<game::OptionInfo> options;

  World() {
    engine::Log::setQuiet(true);
    engine::Random::seed(1);
    // The scene's builder is empty: loading it just gives the objects created below a scene to
    // belong to.
    rt.scenes().registerScene("world", [](engine::Scene&) {});
    rt.scenes().loadNow("world");
    GameObject* canvas = GameObject::createUi("Canvas", nullptr);
    canvas->addComponent<engine::ui::Canvas>();
    layer = GameObject::createUi("MessageLayer", canvas);
    layer->transform().stretch();
    layer->addComponent<game::MessageManager>();
    GameObject* sound = GameObject::create("SoundManager");
    // The right side of an assignment is evaluated first, so the AudioSource is added before the
    // SoundManager that is handed it.
    sound->addComponent<game::SoundManager>()->Sound_Source =
        sound->addComponent<engine::AudioSource>();
    GameObject::create("CharacterManager")->addComponent<game::CharacterManager>();
    dialogue = GameObject::create("DialogueManager")->addComponent<game::DialogueManager>();
    // Four options that differ in name alone; keeping them in `options` lets Slide fill a new box
    // with the same content at any time.
    for (const char* name : {"聊天", "约跑", "推荐好书", "再见"}) {
      game::OptionInfo o;
      o.OptionName = name;
      o.EffectText = "一起做点什么";
      o.ActionPointComsume = 10;
      o.PatienceSpend = 1;
      o.MoneySpend = 5;
      options.push_back(o);
    }
    // One frame runs before the world is used, so that the components just added are past their
    // first step when Speak is called.
    rt.step();
  }

  // A long line, so that the box keeps typing for many frames.
  void Speak() {
    // Nine characters repeated 200 times make 1,800 to type.
    std::string line;
    for (int i = 0; i < 200; ++i) line += "今天的天气真不错，";
    dialogue->SayNobodyWord("冰冰", line);
  }
  // The returned pointer is good until the box is destroyed, which Clear does too, so callers must
  // take a new one afterwards.
  game::NewOptionBox* Slide() {
    GameObject* root = game::buildNewOptionBox(layer);
    auto* box = root->getComponent<game::NewOptionBox>();
    box->SetNewOptionBox(options);
    return box;
  }
  // False when the first speech box has finished its text and also when there is none; both mean
  // that a new line has to be spoken.
  bool Typing() const {
    auto boxes = layer->getComponentsInChildren<game::CharacterWord>(true);
    return !boxes.empty() && !boxes[0]->ClickerContinueIsReady;
  }
  // Takes the speech box and the option box alike, since both hang under the layer. The step lets
  // the destruction take effect before anything new is added.
  void Clear() {
    for (const auto& c : layer->children()) c->destroy();
    rt.step();
  }
};

void BM_FrameWithSpeechTypingAndOptionsSliding(benchmark::State& state) {
  World w;
  const auto speak = [&w] {
    w.Speak();
    for (int i = 0; i < 20; ++i) w.rt.step();  // scaled in: typing from here on
  };
  speak();
  game::NewOptionBox* box = w.Slide();
  for (auto _ : state) {
    // Each starts again once it is done, outside the measured frames.
    const engine::Transform& content = box->Content->transform();
    // The content moves left, and is done once it has travelled its own width: 400 wide, it is
    // replaced at x = -400 or below. `content` refers into the old box, so it must not be read
    // after this branch.
    if (content.anchoredPosition.x <= -content.sizeDelta.x) {
      state.PauseTiming();
      box->gameObject().destroy();
      box = w.Slide();
      state.ResumeTiming();
    }
    // Clear has destroyed the option box as well, so `box` has to be replaced here even if it was
    // still sliding.
    if (!w.Typing()) {
      state.PauseTiming();
      w.Clear();
      speak();
      box = w.Slide();
      state.ResumeTiming();
    }
    w.rt.step();
  }
}
BENCHMARK(BM_FrameWithSpeechTypingAndOptionsSliding)->Unit(benchmark::kMicrosecond);

void BM_LoadCharacterSettingForAWorld(benchmark::State& state) {
  engine::Log::setQuiet(true);
  const auto world = static_cast<game::MainCharacterName>(state.range(0));
  for (auto _ : state) {
    // `section` is a handle into `doc`, so the document must stay alive until the persons have
    // been read from it.
    std::unique_ptr<pugi::xml_document> doc = game::InteractiveManager::LoadXml("CharacterSetting");
    pugi::xml_node section = game::InteractiveManager::SelectMainCharacterNode(*doc, world);
    std::vector<game::Character> persons = game::ReadCharacterSetting(section);
    benchmark::DoNotOptimize(persons.data());
  }
}
BENCHMARK(BM_LoadCharacterSettingForAWorld)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_GreetingLookUpWithTheReloadOfDialogue(benchmark::State& state) {
  engine::Log::setQuiet(true);
  // Built once outside the loop, so the time is that of the look-up and its reload, not of making
  // the handle.
  const game::MyTool::XmlHandle aunt("大阿姨");
  for (auto _ : state) {
    std::string greeting = aunt.FindGreetingText("GoodFriend");
    benchmark::DoNotOptimize(greeting.data());
  }
}
BENCHMARK(BM_GreetingLookUpWithTheReloadOfDialogue)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
