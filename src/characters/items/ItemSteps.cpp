#include "characters/items/ItemSteps.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/calendar/Timer.h"
#include "core/player/Player.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game::items {

std::string PickLine(std::span<const std::string_view> lines) {
  if (lines.empty()) return {};
  return std::string(
      lines[static_cast<size_t>(engine::Random::range(0, static_cast<int>(lines.size())))]);
}

std::string_view Draw(std::initializer_list<Weighted> events) {
  int total = 0;
  for (const Weighted& e : events) total += std::max(0, e.weight);
  int k = engine::Random::range(0, total);
  for (const Weighted& e : events) {
    if (k < e.weight) return e.name;
    k -= std::max(0, e.weight);
  }
  return {};
}

bool Ready(std::string_view handler) {
  if (Player::Instance && Timer::Instance && DialogueManager::Instance) return true;
  engine::Log::warning(std::string(handler) + ": no protagonist, clock or speech service");
  return false;
}

Player& player() { return *Player::Instance.get(); }
PlayerPropertise& me() { return Player::Instance->playerPropertise; }
Timer& timer() { return *Timer::Instance.get(); }
DialogueManager& dm() { return *DialogueManager::Instance.get(); }

void GiveBackBoth(const OptionInfo& option) {
  player().GainMoney(option.MoneySpend);
  timer().ActionPointGainAndNoDisplay(option.ActionPointComsume);
}

void GiveBackActionPoints(const OptionInfo& option) {
  timer().ActionPointGainAndNoDisplay(option.ActionPointComsume);
}

bool Marked(const std::string& marker) { return GlobalMemery::OneDayMemeryContains(marker); }
void Mark(const std::string& marker) { GlobalMemery::OneDayMemeryStr.push_back(marker); }

void Cover(std::string caption, AfterAction outcome) {
  timer().ActionPointComsumeLong(std::move(outcome), std::move(caption));
}

Character* Person(const std::string& name) {
  Character* c =
      CharacterManager::Instance ? CharacterManager::Instance->GetCharacter(name) : nullptr;
  if (!c) engine::Log::warning("ItemActivity: no person " + name + " in this world");
  return c;
}

void FavourUp(const std::string& name, int n) {
  if (Character* c = Person(name)) c->relationshipAndFavorite.FavoriteDegreeIncrease(n);
}

void PersonLineAndEvent(const std::string& name, std::string line, std::string event) {
  if (const Character* c = Person(name))
    dm().SayWordAndEventOccur(*c, std::move(line), std::move(event));
  else
    dm().SayWordAndEventOccur(name, std::move(line), std::move(event));
}

void Serve(const OptionInfo& option, const std::string& speaker, const std::string& marker,
           std::string_view refusal, std::span<const std::string_view> lines,
           const std::function<void()>& gains) {
  if (Marked(marker)) {
    GiveBackBoth(option);
    dm().SayNobodyWordAndShowGain(speaker, std::string(refusal));
    return;
  }
  gains();
  dm().SayNobodyWordAndShowGain(speaker, PickLine(lines));
  Mark(marker);
}

void RaiseByShare(double share) {
  const auto part = [share](float value) {
    return static_cast<float>(std::floor(static_cast<double>(value) * share));
  };
  me().GainMenmeryAndTalk(part(me().GetMenmery()));
  me().GainImaginaryAndTalk(part(me().GetImaginary()));
  me().GainWisdomAndTalk(part(me().GetWisdom()));
}

int SchoolYearNumber() {
  return GameManager::Instance ? static_cast<int>(GameManager::Instance->CurrentSchoolYear) : 1;
}

}  // namespace game::items
