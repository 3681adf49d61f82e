#pragma once
// The make-up of the third world's protagonist: the items she owns, saved with the hub's
// record, and whether she has made up today. The hub keeps one for the world. STAND-IN: the
// items come with the make-up panel; reading them and granting one only leave a trace in the
// log.
#include <string>

namespace game {

class MakeUp {
 public:
  // Made up today; cleared when the day ends.
  bool TodayIsCosmetic = false;

  // Reads the catalogue of items (a new game and a load).
  void LoadCosmetic();
  // Gives or upgrades the item of that name (the effect "使用后魅力").
  void BuyCosmetic(const std::string& name);
};

}  // namespace game
