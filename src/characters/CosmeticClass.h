#pragma once
// One make-up item of the third world's protagonist: a catalogue entry read from
// "CosmeticSetting", and the record of an owned item saved with the hub.
#include <cereal/types/string.hpp>
#include <optional>
#include <string>

#include "engine/RecordCheck.h"

namespace game {

// The four kinds of make-up; she uses at most one item of each at a time.
enum class CosmeticType { 口红 = 0, 面膜 = 1, 眼霜 = 2, 香水 = 3 };

// The member name, as the setting document writes it and the slot shows it.
const char* cosmeticTypeName(CosmeticType type);
// The member of that exact name, or nullopt.
std::optional<CosmeticType> parseCosmeticType(const std::string& name);

struct CosmeticClass {
  // Level, charm and cost are never negative (a negative cost would grant points past the
  // day's maximum), and far below any sum of a few of them overflowing.
  static constexpr int kNumberLimit = 1000000;

  std::string cosmeticName;  // also the picture's name under "Feifei/Cosmetics/"
  bool IsOwned = false;      // kept in the record; nothing decides by it
  CosmeticType cosmeticType = CosmeticType::口红;
  int level = 0;                // shown on the slot
  std::string WhenSelectWords;  // her remark when she chooses it
  int Effect = 0;               // charm gained by using it
  int ActionCosum = 0;          // action points it takes

  CosmeticClass() = default;
  CosmeticClass(std::string name, CosmeticType type, int level, std::string whenSelectWords,
                int effect, int actionCosum);

  template <class A>
  void serialize(A& a) {
    int type = static_cast<int>(cosmeticType);
    a(cosmeticName, IsOwned, type, level, WhenSelectWords, Effect, ActionCosum);
    cosmeticType = static_cast<CosmeticType>(type);
  }
  void checkRange(engine::RecordCheck& c) const {
    c.within("cosmeticType", static_cast<int>(cosmeticType), static_cast<int>(CosmeticType::口红),
             static_cast<int>(CosmeticType::香水));
    c.within("level", level, 0, kNumberLimit);
    c.within("Effect", Effect, 0, kNumberLimit);
    c.within("ActionCosum", ActionCosum, 0, kNumberLimit);
  }
};

}  // namespace game
