/*
 * Runs the mini-games from three constant tables through one shared path. A button calls its
 * Brellow method, which passes a table to Play; Play checks and spends the points, draws the
 * result and leaves Outcome to the timer's callback. Outcome applies the attribute changes first
 * and then speaks, either one of the ordinary lines or the event's line with its pop-up. The same
 * window serves two registrations that differ in their title key.
 */
#include "phone/Brellow.h"

#include <array>
#include <string>
#include <vector>

#include "characters/DialogueManager.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/player/Player.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "phone/AppWindow.h"
#include "phone/PhonePanel.h"
#include "phone/VideoEffects.h"

namespace game {

namespace {

using C = AttributeChange;

void Click() {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
}

// One mini-game of the box.
struct MiniGame {
  // Applied when the event does not happen; the event list replaces these gains and is not added
  // to them.
  std::vector<C> ordinary;
  std::array<const char*, 3> lines;
  std::vector<C> event;
  int eventWinRate;  // the ranked-game rate the event raises, after its gains
  const char* eventLine;
  const char* eventText;
};

// The one table with a win rate above 0, so the one game whose event reaches the hub.
const MiniGame kMoba{
    {{C::Wisdom, 15}, {C::MoodUp, 3}, {C::HealthDown, 1}},
    {"手机上的moba游戏还是比较简单啊，轻轻松松就五杀了。",
     "这个最新出的英雄玩起来好上瘾，无心学习了都。",
     "听说学校里好多小姐姐也喜欢玩游戏，想认识几个呢。"},
    {{C::MoodUp, 3}, {C::HealthDown, 1}, {C::Wisdom, 15}},
    5,
    "哇，超神了！感觉我的游戏理解提高了呢。",
    "你通过玩手机MOBA类游戏，提升了自己的游戏理解。",
};

const MiniGame kSandbox{
    {{C::Imaginary, 15}, {C::MoodUp, 3}, {C::HealthDown, 1}},
    {"最喜欢这种沙盒类游戏了，自由创造的感觉很棒。",
     "呼，好不容易用方块搭了做城堡。看起来还有模有样的嘛。",
     "我也好想做大工程，但是可惜没时间啊。"},
    {{C::Imaginary, 15}, {C::MoodUp, 6}, {C::HealthDown, 1}},
    0,
    "这次遇到了一个很可爱的玩家，我们一起搭了一座宫殿，好开心。",
    "你完成了一项大工程，你感觉到自己沉浸在创造的喜悦中。",
};

const MiniGame kPuzzle{
    {{C::Memory, 15}, {C::MoodUp, 3}, {C::HealthDown, 1}},
    {"嗯。。。我感觉发现了盲点，这关应该可以通了。", "靠，这个道具居然藏在这里，也太坑爹了吧。",
     "额。。。好难啊，脑子不够用了，还是请阿宅来解解看吧。"},
    {{C::Memory, 15}, {C::MoodUp, 3}, {C::Charm, 4}, {C::HealthDown, 1}},
    0,
    "哈哈哈，终于通关了，这点难题还是难不倒天才的我啊。",
    "你完全通关了一款解密游戏，你现在自信心爆棚。",
};

const std::array<const char*, 3> kMusings = {
    "这个游戏真好玩，应该每天都推荐它才对。",
    "经常做着同一个梦，梦到自己做了个游戏，然后被首页推荐了。。。；嗯。。。只是个梦罢了。",
    "听说这个游戏的作者曾经很帅。；额，做游戏那么累，估计现在不剩多少头发了吧。"};

// Of the five equally likely outcomes, one is the event.
constexpr int kOutcomes = 5;
// The draw in Play runs from 0 to 4, and 4 is the event: one chance in five.
constexpr int kEventOutcome = kOutcomes - 1;

// The line index matters for an ordinary result alone; an event has its own fixed line.
void Outcome(const MiniGame& g, bool event, int line) {
  if (Player::Instance)
    applyChanges(Player::Instance->playerPropertise, event ? g.event : g.ordinary);
  else
    engine::Log::warning("Brellow: no player to change by the game");
  if (!event) {
    speech::SayMyWordAndShowGain(g.lines[line]);
    return;
  }
  // A rate of 0 means the event has no bearing on the win rate, and the hub is not asked at all.
  if (g.eventWinRate > 0)
    if (InteractiveManager* hub = InteractiveManager::Instance.get())
      hub->WinRateIncrease(g.eventWinRate);
  if (DialogueManager* dm = DialogueManager::Instance.get())
    dm->SayWordAndEventOccur(g.eventLine, g.eventText);
  else
    engine::Log::warning(std::string("Brellow: no speech service for \"") + g.eventLine + "\"");
}

// The click sound comes before the points' check for the team battle, after it for the others.
void Play(const MiniGame& g, bool clickFirst) {
  if (clickFirst) Click();
  Timer* timer = Timer::Instance.get();
  if (!timer) {
    engine::Log::warning("Brellow: no calendar to pay for the game");
    return;
  }
  // Too few points end the game here, before anything is spent or drawn.
  if (!timer->IsActionPointEnough(Brellow::GameCost)) return;
  if (!clickFirst) Click();
  timer->ActionPointComsume(Brellow::GameCost);
  // Both draws are made at payment, so the result is already settled while the cover is showing.
  const bool event = engine::Random::range(0, kOutcomes) == kEventOutcome;
  const int line = engine::Random::range(0, static_cast<int>(g.lines.size()));
  // The table is captured by reference, which holds because the three games are constants at
  // namespace scope. A MiniGame built as a local would be gone before the callback runs.
  timer->ActionPointComsumeLong([&g, event, line] { Outcome(g, event, line); }, Brellow::kCover);
}

}  // namespace

// Touches neither the calendar nor the player, so it can be clicked freely at no cost.
void Brellow::ClickOrvanta() {
  Click();
  speech::SayMyWord(kMusings[engine::Random::range(0, static_cast<int>(kMusings.size()))]);
}

void Brellow::玩moba() { Play(kMoba, true); }
void Brellow::玩沙盒() { Play(kSandbox, false); }
void Brellow::玩解密() { Play(kPuzzle, false); }

engine::GameObject* buildBrellow(engine::GameObject* parent, const char* titleKey) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("Brellow");
  const engine::Vec2 size{a.getFloat("Width", 1120), a.getFloat("Height", 640)};
  GameObject* root =
      buildAppWindow("Brellow", parent,
                     {size, a.getColor("Background", {0.14f, 0.16f, 0.22f, 1}),
                      a.getColor("BarColor", {0.35f, 0.6f, 0.9f, 1}), a.getText(titleKey),
                      a.getText("CloseText"), a.getColor("CloseColor", {0.6f, 0.3f, 0.3f, 1})});
  auto* app = root->addComponent<Brellow>();
  engine::Handle<Brellow> h(app);
  const engine::Color color = a.getColor("ButtonColor", {0.3f, 0.5f, 0.8f, 1});
  const engine::Vec2 tile{a.getFloat("TileWidth", 240), a.getFloat("TileHeight", 300)};
  // The first member is both the button's object name and the key of its authored text, so
  // renaming one means renaming the authored entry too.
  const std::pair<const char*, void (Brellow::*)()> games[] = {
      {"ClickOrvanta", &Brellow::ClickOrvanta},
      {"玩moba", &Brellow::玩moba},
      {"玩沙盒", &Brellow::玩沙盒},
      {"玩解密", &Brellow::玩解密}};
  // Centres four tiles with gaps of 20: at a width of 240 they sit at -390, -130, 130 and 390. A
  // fifth entry would need a different factor than 1.5.
  float x = -1.5f * (tile.x + 20);
  for (const auto& entry : games) {
    // Copied out for the lambda: older compilers refuse to capture a structured binding.
    const char* name = entry.first;
    const auto op = entry.second;
    // Lowered by half the title bar, which centres the tiles in the area beneath it.
    w::button(name, root, {x, -kAppTitleBarHeight * 0.5f}, tile, a.getText(name), color, [h, op] {
      if (h) (h.get()->*op)();
    });
    x += tile.x + 20;
  }
  return root;
}

// Each title is read here for the registration, and again by its key when a window is built. The
// lambdas capture nothing, so they depend on no object staying alive.
void registerGameBoxes(PhonePanel& phone) {
  const Authored& a = Authored::get("Brellow");
  phone.RegisterApp(
      PhonePanel::kBrellowBox, a.getText("BrellowTitle"),
      [](engine::GameObject* parent) { return buildBrellow(parent, "BrellowTitle"); });
  phone.RegisterApp(PhonePanel::kTamselBox, a.getText("TamselTitle"),
                    [](engine::GameObject* parent) { return buildBrellow(parent, "TamselTitle"); });
}

}  // namespace game
