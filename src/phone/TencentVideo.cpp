/*
 * Holds the app's two programmes as constant records and runs both through one path. A card's
 * button calls its method, which hands the record to Watch. Watch checks the calendar, the action
 * points and the day's marker, then pays, sets the marker, draws the result and starts the long
 * action. When that is over, Outcome changes the player and has the protagonist speak.
 */
#include "phone/TencentVideo.h"

#include <array>
#include <string>
#include <vector>

#include "characters/DialogueManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/interface/ProtagonistSpeech.h"
#include "core/interface/SceneWidgets.h"
#include "core/interface/SoundManager.h"
#include "core/player/Player.h"
#include "core/scenes/Authored.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "phone/AppWindow.h"
#include "phone/VideoEffects.h"

namespace game {

namespace {

using C = AttributeChange;

// One programme of the app.
struct Programme {
  // In action points; both the card's label and the charge read it from here.
  int cost;
  const char* caption;  // of the long-action cover
  // Changes of an ordinary viewing, applied together with one of the lines below.
  std::vector<C> ordinary;
  std::array<const char*, 3> ordinaryLines;
  // Applied in place of the ordinary changes, not on top of them, so a gain meant for both
  // outcomes must stand in both lists. The drama's Imaginary gain, for instance, is in the
  // ordinary list alone.
  std::vector<C> bonus;
  const char* bonusLine;
  const char* bonusEvent;
};

const Programme kVariety{
    30,
    "看综艺",
    {{C::MoodUp, 5}},
    {"噗哈哈哈。。。不行，笑得我肚子都痛了。", "这部综艺真的是我的快乐源泉呢。",
     "哈哈哈。太搞笑了吧。为什么这些人那么有才啊~"},
    {{C::MoodUp, 5}, {C::Memory, 50}},
    "追这部综艺那么久，好像我的韩语提高了不少哦。",
    "你看综艺的同时也学到了不少有用的东西。",
};

const Programme kDrama{
    50,
    "看韩剧",
    {{C::MoodUp, 5}, {C::Imaginary, 50}},
    {"啊~~~女主和男一的爱情好令人感动哦。。。快哭了都。", "男一好帅~~~！！真是戳到我的小心心了~",
     "呜呜呜。。。这些人为什么要这样对女主嘛。。。一群大坏蛋！！！"},
    {{C::MoodUp, 5}, {C::Wisdom, 100}},
    "额。。感觉看多了韩剧，就能猜到它的剧情走向呢。。。；编剧真的是全是套路。",
    "你看韩剧的同时学到了不少东西。",
};

// Of the five equally likely outcomes, this one is the bonus.
constexpr int kOutcomes = 5;
// The draw runs from 0 to 4, so this is 4, a chance of one in five.
constexpr int kBonusOutcome = kOutcomes - 1;

// The line index counts only for an ordinary viewing. Without a player the changes are skipped
// with a warning, but the words are still said.
void Outcome(const Programme& p, bool bonus, int line) {
  if (Player::Instance)
    applyChanges(Player::Instance->playerPropertise, bonus ? p.bonus : p.ordinary);
  else
    engine::Log::warning("TencentVideo: no player to change by the programme");
  if (!bonus) {
    speech::SayMyWordAndShowGain(p.ordinaryLines[line]);
  } else if (DialogueManager* dm = DialogueManager::Instance.get()) {
    dm->SayWordAndEventOccur(p.bonusLine, p.bonusEvent);
  } else {
    engine::Log::warning(std::string("TencentVideo: no speech service for \"") + p.bonusLine +
                         "\"");
  }
}

void Watch(const Programme& p) {
  if (SoundManager::Instance) SoundManager::Instance->PlayGameClickSound();
  Timer* timer = Timer::Instance.get();
  if (!timer) {
    engine::Log::warning("TencentVideo: no calendar to pay for the programme");
    return;
  }
  // The points are checked before the marker, so a player short of points does not hear that
  // today's viewing is used up.
  if (!timer->IsActionPointEnough(p.cost)) return;
  if (GlobalMemery::OneDayMemeryContains(TencentVideo::kWatchedMarker)) {
    speech::SayMyWord(TencentVideo::kWatchedLine);
    return;
  }
  // Payment and marker come before the long action starts, so a second click during it is already
  // refused by the marker.
  timer->ActionPointComsume(p.cost);
  GlobalMemery::OneDayMemeryStr.emplace_back(TencentVideo::kWatchedMarker);
  // The upper bound is left out of the range, which is what keeps the line drawn next a valid
  // index into the three.
  const bool bonus = engine::Random::range(0, kOutcomes) == kBonusOutcome;
  const int line = engine::Random::range(0, static_cast<int>(p.ordinaryLines.size()));
  // The outcome is fixed now and carried by value. The programme is captured by reference, which
  // holds because both records live as long as the program.
  timer->ActionPointComsumeLong([&p, bonus, line] { Outcome(p, bonus, line); }, p.caption);
}

}  // namespace

void TencentVideo::看综艺() { Watch(kVariety); }

void TencentVideo::看韩剧() { Watch(kDrama); }

engine::GameObject* buildTencentVideo(engine::GameObject* parent) {
  namespace w = widgets;
  using engine::GameObject;
  const Authored& a = Authored::get("TencentVideo");
  // The window's settings go by position: size, background, bar colour, title, close text, close
  // colour.
  GameObject* root = buildAppWindow(TencentVideo::kTemplateName, parent,
                                    {{a.getFloat("Width", 1120), a.getFloat("Height", 640)},
                                     a.getColor("Background", {0.12f, 0.13f, 0.18f, 1}),
                                     a.getColor("BarColor", {0.95f, 0.5f, 0.2f, 1}),
                                     a.getText("TitleText"),
                                     a.getText("CloseText"),
                                     a.getColor("CloseColor", {0.6f, 0.3f, 0.3f, 1})});

  auto* app = root->addComponent<TencentVideo>();
  engine::Handle<TencentVideo> h(app);
  const engine::Vec2 cardSize{a.getFloat("CardWidth", 440), a.getFloat("CardHeight", 360)};
  const engine::Color buttonColor = a.getColor("ButtonColor", {0.25f, 0.45f, 0.8f, 1});
  // Each programme's card; its button is named for what it does, so a script can click it.
  struct Card {
    const char* name;
    const char* button;
    std::string title;
    std::string caption;
    int cost;
    // The method the button runs, called on the app through a handle.
    void (TencentVideo::*watch)();
    float x;
  };
  const Card cards[] = {
      {"VarietyShow", "看综艺", a.getText("VarietyTitle"), a.getText("VarietyButton"),
       kVariety.cost, &TencentVideo::看综艺, -cardSize.x * 0.5f - 30},
      {"Drama", "看韩剧", a.getText("DramaTitle"), a.getText("DramaButton"), kDrama.cost,
       &TencentVideo::看韩剧, cardSize.x * 0.5f + 30},
  };
  for (const Card& c : cards) {
    GameObject* card = w::rect(c.name, root, {c.x, -40}, cardSize);
    w::box(card, a.getColor("CardColor", {0.2f, 0.22f, 0.3f, 1}));
    w::label("Title", card, {0, cardSize.y * 0.5f - 60}, {cardSize.x - 40, 80}, c.title, 30);
    w::label("Cost", card, {0, 0}, {cardSize.x - 40, 50}, std::to_string(c.cost) + "行动力", 24);
    w::button(c.button, card, {0, -cardSize.y * 0.5f + 70}, {260, 80}, c.caption, buttonColor,
              [h, watch = c.watch] {
                if (h) (h.get()->*watch)();
              });
  }
  return root;
}

}  // namespace game
