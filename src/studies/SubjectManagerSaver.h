#pragma once
// The record of "/subject.save", written whole by the day pass. Its lists join it with the
// studies.
namespace game {

struct SubjectManagerSaver {
  template <class A>
  void serialize(A&) {}
};

}  // namespace game
