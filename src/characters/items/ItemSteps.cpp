/*
 * Gives the place handlers their common steps over the global day memory, the player's attributes
 * and the character list. A once-a-day sale tests its marker first, then applies the gains, speaks
 * a drawn line and sets the marker last, so a refused sale changes no attribute and leaves no
 * second entry.
 */
#include "characters/items/ItemSteps.h"

#include <cmath>

#include "characters/Character.h"
#include "characters/CharacterManager.h"
#include "characters/DialogueManager.h"
#include "core/calendar/GlobalMemery.h"
#include "core/player/PlayerPropertise.h"
#include "core/run/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game::items {

std::string PickLine(std::span<const std::string_view> lines) {
  if (lines.empty()) return {};
  // The index has to stay below the size: a list of three may yield 0, 1 or 2.
  const int i = engine::Random::range(0, static_cast<int>(lines.size()));
  return std::string(lines[static_cast<size_t>(i)]);
}

bool Marked(const std::string& marker) { return GlobalMemery::OneDayMemeryContains(marker); }
// Appends without looking for a duplicate, so handlers test Marked first.
void Mark(const std::string& marker) { GlobalMemery::OneDayMemeryStr.push_back(marker); }

void Serve(const OptionInfo& option, const std::string& speaker, const std::string& marker,
           std::string_view refusal, std::span<const std::string_view> lines,
           const std::function<void()>& gains) {
  if (Marked(marker)) {
    item::Refuse(option, item::NobodyWithGains(speaker, std::string(refusal)));
    return;
  }
  gains();
  item::Speech().SayNobodyWordAndShowGain(speaker, PickLine(lines));
  Mark(marker);
}

void FavourUp(const std::string& name, int n) {
  // A missing manager is treated like a missing person: a warning is logged and the caller carries
  // on.
  Character* c =
      CharacterManager::Instance ? CharacterManager::Instance->GetCharacter(name) : nullptr;
  if (c)
    c->relationshipAndFavorite.FavoriteDegreeIncrease(n);
  else
    engine::Log::warning("ItemActivity: no person " + name + " in this world to like the player");
}

void RaiseByShare(double share) {
  PlayerPropertise& me = item::Me();
  const auto part = [share](float value) {
    // Rounds down, so at a share of 0.1 a value of 257 gains 25 and a value of 9 gains nothing.
    return static_cast<float>(std::floor(static_cast<double>(value) * share));
  };
  me.GainMenmeryAndTalk(part(me.GetMenmery()));
  me.GainImaginaryAndTalk(part(me.GetImaginary()));
  me.GainWisdomAndTalk(part(me.GetWisdom()));
}

int SchoolYearNumber() {
  // Without a GameManager the year counts as the first, which keeps the year-restricted classes
  // closed.
  return GameManager::Instance ? static_cast<int>(GameManager::Instance->CurrentSchoolYear) : 1;
}

}  // namespace game::items
