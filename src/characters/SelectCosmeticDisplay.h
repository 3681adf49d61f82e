#pragma once
// The totals of today's make-up: the charm it gives, the mood (one for each item) and the
// action points it takes.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class Cosmetic;
class SingleCosmetic;

class SelectCosmeticDisplay : public engine::Component {
 public:
  struct Totals {
    int charm = 0;
    int mood = 0;
    int actionPoints = 0;
    bool operator==(const Totals&) const = default;
  };

  engine::Handle<engine::ui::Text> ActionPointConsum;
  engine::Handle<engine::ui::Text> CharmGain;
  engine::Handle<engine::ui::Text> HappinessGain;
  engine::Handle<Cosmetic> cosmetic;  // the row whose totals are shown

  static Totals Sum(const std::vector<SingleCosmetic*>& entries);
  // The totals of the row, shown as decimal numbers.
  void UpdateDisplay();
};

}  // namespace game
