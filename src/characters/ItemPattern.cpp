/*
 * Carries the shared steps of an activity handler: hand back an option's cost, draw a text or an
 * event name, cover the wait, speak the result. Refuse chains GiveBack and Say, and Say reaches
 * the dialogue through Speech, one of the accessors that dereference the scene's singletons
 * unchecked. Ready must therefore hold before an accessor is used, and Cover asks it again because
 * its outcome runs later.
 */
#include "characters/ItemPattern.h"

#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "core/calendar/Timer.h"
#include "core/hub/InteractiveManager.h"
#include "core/player/Player.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game::item {

void Say(const Line& line) {
  DialogueManager& dm = Speech();
  // Each case returns and there is no default, so a Form added without a case here would be
  // dropped silently.
  switch (line.form) {
    case Form::Own:
      dm.SayMyWord(line.text);
      return;
    case Form::OwnWithGains:
      dm.SayMyWordAndShowGain(line.text);
      return;
    case Form::Nobody:
      dm.SayNobodyWord(line.speaker, line.text);
      return;
    case Form::NobodyWithGains:
      dm.SayNobodyWordAndShowGain(line.speaker, line.text);
      return;
    case Form::OwnAndEvent:
      dm.SayWordAndEventOccur(line.text, line.event);
      return;
    case Form::NobodyAndEvent:
      dm.SayWordAndEventOccur(line.speaker, line.text, line.event);
      return;
    case Form::CharacterAndEvent: {
      CharacterManager* cm = CharacterManager::Instance.get();
      if (const Character* c = cm ? cm->GetCharacter(line.speaker) : nullptr) {
        dm.SayWordAndEventOccur(*c, line.text, line.event);
      } else {
        engine::Log::error("SomethingWrong: no character " + line.speaker + " to say a line");
        dm.SayWordAndEventOccur(line.speaker, line.text, line.event);
      }
      return;
    }
  }
}

void GiveBack(const OptionInfo& option, Refund what) {
  // Refund::Both passes both tests and Nothing passes neither; a service that is gone just skips
  // its part.
  if ((what == Refund::Both || what == Refund::MoneyOnly) && Player::Instance)
    Player::Instance->GainMoney(option.MoneySpend);
  if ((what == Refund::Both || what == Refund::ActionPointsOnly) && Timer::Instance)
    Timer::Instance->ActionPointGainAndNoDisplay(option.ActionPointComsume);
}

void Refuse(const OptionInfo& option, const Line& line, Refund what) {
  GiveBack(option, what);
  Say(line);
}

std::string Pick(std::initializer_list<std::string_view> lines) {
  if (lines.size() == 0) return {};
  // The index relies on the upper bound being exclusive.
  const int i = engine::Random::range(0, static_cast<int>(lines.size()));
  return std::string(lines.begin()[i]);
}

std::string_view Draw(std::initializer_list<Weighted> entries) {
  int total = 0;
  for (const Weighted& e : entries) total += e.weight > 0 ? e.weight : 0;
  if (total == 0) return {};
  // Walks the weights, taking each off r until r falls inside one. With weights 3, 0, 2 the total
  // is 5; r = 3 misses the first, becomes 0, skips the zero weight and lands on the third. The
  // returned view points at the caller's characters.
  int r = engine::Random::range(0, total);
  for (const Weighted& e : entries) {
    if (e.weight <= 0) continue;
    if (r < e.weight) return e.name;
    r -= e.weight;
  }
  return {};
}

void Unknown(std::string_view handler, std::string_view what) {
  engine::Log::error("SomethingWrong: " + std::string(handler) + " knows nothing of \"" +
                     std::string(what) + "\"");
}

void Cover(std::string caption, std::function<void()> outcome) {
  // The outcome is moved into the callback and outlives this call, so it must not capture a
  // handler's locals by reference.
  Clock().ActionPointComsumeLong(
      [outcome = std::move(outcome)] {
        if (Ready())
          outcome();
        else
          engine::Log::warning("ItemActivity: the world went before a covered outcome");
      },
      std::move(caption));
}

bool Ready() {
  return Player::Instance && Timer::Instance && DialogueManager::Instance &&
         InteractiveManager::Instance;
}

Player& Wallet() { return *Player::Instance.get(); }
PlayerPropertise& Me() { return Player::Instance->playerPropertise; }
Timer& Clock() { return *Timer::Instance.get(); }
DialogueManager& Speech() { return *DialogueManager::Instance.get(); }
InteractiveManager& Hub() { return *InteractiveManager::Instance.get(); }

}  // namespace game::item
