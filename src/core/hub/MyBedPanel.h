#pragma once
// The bed panel: a question and the button that ends the day, which closes the panel and
// starts the end of the day through the hub.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class UIAnimation;

class MyBedPanel : public engine::Component {
 public:
  engine::Handle<UIAnimation> animator;

  // The end-of-day button.
  void EndTheDay();

  // The panel scales in whenever it becomes visible.
  void onEnable() override;
};

// The bed panel (hidden) under `parent`: the question, the end-of-day button and a cancel
// button. Returns the root, which carries the MyBedPanel.
engine::GameObject* buildMyBedPanel(engine::GameObject* parent);

}  // namespace game
