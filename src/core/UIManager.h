#pragma once
// The empty interface anchor of a world scene: only its single instance.
#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

class UIManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIManager> Instance;
  void awake() override { Instance.claim(this); }
};

}  // namespace game
