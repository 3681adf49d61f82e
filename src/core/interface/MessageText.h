#pragma once
// A floating notice: a coloured one-line text on the message layer that rises by a fixed
// amount every frame, stays fully visible for a while, then fades and removes itself.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class CanvasGroup;
}

namespace game {

class MessageText : public engine::Component {
 public:
  engine::Handle<engine::ui::CanvasGroup> cg;  // the notice's opacity
  float risingSpeed = 0.36f;     // canvas pixels per frame (0.005 world units at 72 px a unit)
  float timer = 0;               // seconds since the notice appeared
  float VisibleSeconds = 0.75f;  // fully visible this long
  float FadeSpeed = 2;           // opacity lost per second afterwards

  void awake() override;
  void update() override;
};

}  // namespace game
