#pragma once
// One place where a person may show up, with its weight in the daily roll.
#include <cereal/types/string.hpp>
#include <string>

namespace game {

struct AppearPlace {
  std::string PlaceName;  // a place's name as the places name themselves
  float Rate = 0;

  template <class A>
  void serialize(A& a) {
    a(PlaceName, Rate);
  }
};

}  // namespace game
