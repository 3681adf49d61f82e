// The chat's costs a player could feel: the day pass's message decisions of every contact of a
// world (under 1 ms), Continue's restoring of the contacts with their chat scripts from the
// document (under 5 ms), and a frame of a conversation playing with 50 bubbles in the chat
// window (under 0.2 ms headless).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "characters/CharacterManager.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/MessageManager.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "phone/ChattingContent.h"
#include "phone/ChattingDirector.h"
#include "phone/ContactList.h"
#include "phone/WeChatApp.h"

namespace {

using engine::GameObject;

// A world's managers with its persons read, and every person who can message a contact.
struct ChatWorld {
  engine::Runtime rt;
  GameObject* canvas = nullptr;
  game::InteractiveManager* hub = nullptr;
  std::vector<std::string> contacts;

  explicit ChatWorld(game::MainCharacterName world) {
    engine::Log::setQuiet(true);
    rt.scenes().registerScene("world", [this, world](engine::Scene&) {
      canvas = GameObject::createUi("Canvas", nullptr);
      canvas->addComponent<engine::ui::Canvas>();
      GameObject::create("GameManager")->addComponent<game::GameManager>()->WhosWorld = world;
      GameObject::create("Timer")->addComponent<game::Timer>()->Canvas = canvas;
      hub = GameObject::create("InteractiveManager")->addComponent<game::InteractiveManager>();
      GameObject::create("Player")->addComponent<game::Player>();
      GameObject::create("CharacterManager")->addComponent<game::CharacterManager>();
      GameObject::createUi("MessageLayer", canvas)->addComponent<game::MessageManager>();
    });
    rt.scenes().loadNow("world");
    rt.step();
    game::CharacterManager* cm = game::CharacterManager::Instance.get();
    cm->初始化();
    for (game::Character& c : cm->CharacterList) {
      if (!c.CharacterFetters) continue;
      contacts.push_back(c.GetCharacterName());
      c.relationshipAndFavorite.favoriteDegree = 80;  // the third world's rolls are taken
    }
  }
};

void BM_DayPassMessageDecisionsOfEveryContact(benchmark::State& state) {
  ChatWorld w(static_cast<game::MainCharacterName>(state.range(0)));
  game::ContactList& list = w.hub->contacts;
  list.LoadMailList(w.contacts);
  game::ChatDay day = game::ContactList::ReadToday();
  day.day = 5;
  day.displayCharm = 40;
  for (auto _ : state) {
    list.ClearTodayMessages();
    list.WeChatMessageDayPass(day);
    benchmark::DoNotOptimize(list.MessagesToday.data());
  }
  state.counters["contacts"] = static_cast<double>(list.MailListNames.size());
}
BENCHMARK(BM_DayPassMessageDecisionsOfEveryContact)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

void BM_ContinueRestoresTheContacts(benchmark::State& state) {
  ChatWorld w(static_cast<game::MainCharacterName>(state.range(0)));
  const std::vector<std::string> received(40, "一句早已收到的话");
  for (auto _ : state) {
    // A Continue's scene is new: its list reads the document afresh.
    game::ContactList list;
    list.LoadMailList(w.contacts);
    list.ReceivedMessagesFirstSentence = received;
    list.WeChatMessageDayPass();
    benchmark::DoNotOptimize(list.MessagesToday.data());
  }
}
BENCHMARK(BM_ContinueRestoresTheContacts)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FrameOfAConversationWithFiftyBubbles(benchmark::State& state) {
  ChatWorld w(game::MainCharacterName::Pipi);
  std::string content;
  for (int i = 0; i < 200; ++i)
    content +=
        (i ? "；" : "") + std::string("第") + std::to_string(i) + "句话，说得长一点好让它折行。";
  w.hub->contacts.SendWeChatMessage(
      game::DialogueScript::FromText("<Dialogue CharacterName=\"妈妈\"><Content>" + content +
                                     "</Content><WhenContentEnd Action=\"TalkEnd\"/></Dialogue>"));
  auto* app = game::buildWeChatApp(w.canvas)->getComponent<game::WeChatApp>();
  game::ChattingDirector* director = app->chattingDirector.get();
  w.rt.step();
  // Live, the first sentence shown and its pause long, with 49 bubbles before it.
  director->chattingContent->DialogueInterval = 1e6f;
  director->ChattingBeggin(&w.hub->contacts.MessagesToday[0]);
  for (int i = 0; i < 49; ++i) director->chattingContent->AddBubble("早先的一句话", "妈妈");
  w.rt.steps(3);
  for (auto _ : state) w.rt.step();
  state.counters["rows"] = static_cast<double>(director->chattingContent->RowCount());
}
BENCHMARK(BM_FrameOfAConversationWithFiftyBubbles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
