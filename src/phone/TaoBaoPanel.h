#pragma once
// The frame of the computer's shop window: it scales in whenever it becomes active, and its
// close button scales it out and removes it.
#include "phone/ProgramWindow.h"

namespace game {

class TaoBaoPanel : public ProgramWindow {
 public:
  void ClosePanel() { Close(); }
};

}  // namespace game
