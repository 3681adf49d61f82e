#pragma once
// The attribute box shown outdoors, slid in and out by its toggle button.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace game {

class PropertiseDisplayOutdoor : public engine::Component {
 public:
  engine::GameObject* DisplayBox = nullptr;
  float Speed = 20;  // units per frame (scene value)
  engine::ui::Text* ButtonText = nullptr;
  bool IsHide = true;
  engine::Vec2 originLocalPos;

  void ButtonClick();
  // Slide in (by the box's width) / back out, leaving the text and IsHide alone.
  void ShowIn();
  void ShowOut();

  void start() override;

 private:
  void SlideTo(engine::Vec2 target);
  static engine::Sequence Slide(engine::Handle<engine::GameObject> box, engine::Vec2 target,
                                float speed);
  engine::SequenceHandle slide_;
};

// The box (holding an attribute panel) and its toggle button "ToggleButton".
engine::GameObject* buildOutdoorAttributes(engine::GameObject* parent, float speed);

}  // namespace game
