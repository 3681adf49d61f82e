#pragma once
// A person's bond ladder: the level reached and the levels with their effects. Each
// relationship step and the confession climb one level and apply the effects of the level
// reached, once and for good.
#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

#include "characters/Fetter.h"
#include "engine/RecordCheck.h"

namespace game {

struct Fetters {
  int CurrentLevel = 0;
  std::vector<Fetter> FetterList;  // in document order

  Fetters() = default;
  // Starts at the document's origin level. Nothing is applied here: a ladder that starts at
  // level 1 has its level-1 effects applied by ApplyOriginLevel once the new game has set up
  // what those effects change.
  Fetters(int originLevel, std::vector<Fetter> list)
      : CurrentLevel(originLevel), FetterList(std::move(list)) {}

  // The effects of every level-1 entry, in list order, when the ladder stands at exactly 1;
  // nothing at any other level.
  void ApplyOriginLevel() const;
  // Level + 1, then the effects of every entry of the new level, in list order.
  void NextFettersLevel();
  // The description of the first entry of the current level; empty when there is none.
  std::string GetCurrentFetterStr() const;

  template <class A>
  void serialize(A& a) {
    a(CurrentLevel, FetterList);
  }
  void checkRange(engine::RecordCheck& c) const {
    c.within("CurrentLevel", CurrentLevel, -1000000, 1000000);
    c.within("FetterList.size", FetterList.size(), size_t{0}, size_t{1000});
  }

 private:
  void ApplyLevel(int level) const;
};

}  // namespace game
