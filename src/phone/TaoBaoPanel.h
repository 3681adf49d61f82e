#pragma once
// The frame of the computer's shop window: it scales in whenever it becomes active, and its
// close button scales it out and removes it.
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace game {

class TaoBaoPanel : public engine::Component {
 public:
  void ClosePanel();
  void onEnable() override;

 private:
  engine::SequenceHandle scaling_;  // in or out, never both at once
};

}  // namespace game
