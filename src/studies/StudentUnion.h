#pragma once
// The door of the student-union office in the third world: usable while the protagonist stands
// in its trigger area (its talking icon shows then), and a tap on it opens the office panel
// through the hub.
#include "core/hub/TalkingArea.h"

namespace engine {
class GameObject;
}

namespace game {

class StudentUnion : public TalkingArea {
 public:
  void Serve() override;
};

// Makes the door of a place's trigger area `area`: the component and its talking icon above
// the area. Returns the component.
StudentUnion* attachStudentUnion(engine::GameObject* area);

}  // namespace game
