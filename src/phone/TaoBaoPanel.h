#pragma once
// The frame of the computer's shop window: it scales in whenever it becomes active, and its
// close button scales it out and removes it.
#include "engine/Component.h"

namespace game {

class TaoBaoPanel : public engine::Component {
 public:
  void ClosePanel();
  void onEnable() override;
};

}  // namespace game
