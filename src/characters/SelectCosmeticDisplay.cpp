/*
 * Adds up the chosen make-up items and writes the totals as text; the labels change only when
 * UpdateDisplay runs.
 */
#include "characters/SelectCosmeticDisplay.h"

#include <string>

#include "characters/Cosmetic.h"
#include "characters/SingleCosmetic.h"
#include "engine/Numbers.h"
#include "engine/ui/Text.h"

namespace game {

// Two items with Effect 3 and 5 and ActionCosum 10 each give charm 8, mood 2 and 20 action points.
SelectCosmeticDisplay::Totals SelectCosmeticDisplay::Sum(
    const std::vector<SingleCosmetic*>& entries) {
  Totals t;
  for (const SingleCosmetic* e : entries) {
    t.charm = engine::saturatingAdd(t.charm, e->ThisCosmetic.Effect);
    t.mood = engine::saturatingAdd(t.mood, 1);
    t.actionPoints = engine::saturatingAdd(t.actionPoints, e->ThisCosmetic.ActionCosum);
  }
  return t;
}

void SelectCosmeticDisplay::UpdateDisplay() {
  // Without a row the totals stay at zero.
  const Totals t = cosmetic ? Sum(cosmetic->Entries()) : Totals{};
  if (CharmGain) CharmGain->text = std::to_string(t.charm);
  if (HappinessGain) HappinessGain->text = std::to_string(t.mood);
  if (ActionPointConsum) ActionPointConsum->text = std::to_string(t.actionPoints);
}

}  // namespace game
