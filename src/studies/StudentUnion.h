#pragma once
// STAND-IN for the door of the student-union office in the third world, with the least
// behaviour the hub's tap routing needs: it is active while the protagonist stands in its
// trigger area, and the hub opens the office panel when it is tapped.
#include "engine/Component.h"

namespace game {

class StudentUnion : public engine::Component {
 public:
  bool IsActive = false;

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
