#pragma once
// The record of "/character.save", written whole by the day pass: every person of the world
// with everything the person holds, the player's single state and the lover's name.
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/Character.h"
#include "engine/RecordCheck.h"

namespace game {

struct CharacterSaver {
  // 2: the whole list of persons joined the record.
  static constexpr uint32_t kSaveVersion = 2;
  std::vector<Character> characterList;
  bool IsSingle = true;
  std::string CurrentLoverName;  // empty while single

  template <class A>
  void serialize(A& a) {
    a(characterList, IsSingle, CurrentLoverName);
  }
  // A world holds a dozen persons; a name is a few characters.
  void checkRange(engine::RecordCheck& c) const {
    c.within("characterList.size", characterList.size(), size_t{0}, size_t{10000});
    for (const Character& person : characterList) c.record("characterList", person);
    c.within("CurrentLoverName.size", CurrentLoverName.size(), size_t{0}, size_t{1000});
  }
};

}  // namespace game
