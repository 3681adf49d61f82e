#pragma once
// The record of "/character.save", written whole by the day pass. The list of persons joins it
// with the characters.
#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace game {

struct CharacterSaver {
  static constexpr uint32_t kSaveVersion = 1;
  bool IsSingle = true;
  std::string CurrentLoverName;  // empty while single

  template <class A>
  void serialize(A& a) {
    a(IsSingle, CurrentLoverName);
  }
};

}  // namespace game
