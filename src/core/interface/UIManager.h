#pragma once
// The empty interface anchor of a world scene (only its single instance), and the empty
// message-box component kept beside it.
#include "engine/Component.h"
#include "engine/Instance.h"

namespace game {

class UIManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<UIManager> Instance;
  void awake() override { Instance.claim(this); }
};

// No state and no behaviour; nothing refers to it.
class MessageBox : public engine::Component {};

}  // namespace game
