#pragma once
// STAND-IN for the studies service, with the least behaviour the run needs until the studies
// are built: course selection is offered on the desk computer at a new game and at every
// school-year start, the record of "/subject.save" is written and read whole, and the switch to
// a new year only writes a log line. Subjects, electives, exams and theses come with the
// studies themselves.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

// The record of "/subject.save". Its lists join it with the studies.
struct SubjectManagerSaver {
  static constexpr uint32_t kSaveVersion = 1;
  template <class A>
  void serialize(A&) {}
};

class SubjectManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<SubjectManager> Instance;
  static constexpr const char* kSaveFile = "/subject.save";

  // New-game set-up: the year's subjects, with course selection offered.
  void 初始化();
  // Course selection offered on the desk computer (every school-year start).
  void OpenSelectCourseSystem();
  // The switch to the school year the game manager now names; last step of the year change.
  void NextSemester();
  // Writes the record, replacing the file; false (logged) when it could not be written.
  bool SaveDate();
  // Takes the saved record over when the file exists and reads back whole.
  void LoadGame();

  void awake() override;
  void start() override;
};

}  // namespace game
