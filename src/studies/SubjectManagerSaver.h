#pragma once
// The record of "/subject.save", written whole by the day pass. Its lists join it with the
// studies.
#include <cstdint>

namespace game {

struct SubjectManagerSaver {
  static constexpr uint32_t kSaveVersion = 1;
  template <class A>
  void serialize(A&) {}
};

}  // namespace game
