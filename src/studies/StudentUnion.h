#pragma once
// STAND-IN for the door of the student-union office in the third world, with the least
// behaviour the hub's tap routing needs: it is usable while the protagonist stands in its
// trigger area (as every talking area is), and a tap on it opens the office panel.
#include "core/hub/TalkingArea.h"

namespace game {

class StudentUnion : public TalkingArea {
 public:
  void Serve() override;
};

}  // namespace game
