#pragma once
// The record of "/character.save", written whole by the day pass. The list of persons joins it
// with the characters.
#include <cereal/types/string.hpp>
#include <string>

namespace game {

struct CharacterSaver {
  bool IsSingle = true;
  std::string CurrentLoverName;  // empty while single

  template <class A>
  void serialize(A& a) {
    a(IsSingle, CurrentLoverName);
  }
};

}  // namespace game
