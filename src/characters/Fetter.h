#pragma once
// One level of a person's bond ladder: its number, the description shown on the contact card,
// and the effect string applied when the level is reached.
#include <cereal/types/string.hpp>
#include <string>

namespace game {

struct Fetter {
  int Level = 0;
  std::string Content;
  std::string Effect;  // "name：value", interpreted by the game manager

  template <class A>
  void serialize(A& a) {
    a(Level, Content, Effect);
  }
};

}  // namespace game
