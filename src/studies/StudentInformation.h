#pragma once
// The student-union office's career record, saved inside the game manager's record. Its fields
// come with the office; until then it holds nothing.
namespace game {

struct StudentInformation {
  template <class A>
  void serialize(A&) {}
};

}  // namespace game
