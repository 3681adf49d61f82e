#pragma once
// A bar with a handle: value 0..1 is the handle's place along the bar, size 0..1 its length.
// The handle object (usually a child of a "sliding area" child) has its anchors set from value
// and size; its offsets stay as authored. Pressing the bar off the handle jumps there;
// dragging moves the handle.
#include "engine/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Scrollbar : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  Handle<GameObject> handleRect;
  float size = 0.2f;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to 0..1; notifies the listeners when it changes.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  bool vertical() const {
    return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  }
  // Places the handle now (also done every late update).
  void updateHandle();

  void lateUpdate() override;

 protected:
  bool handlesDrag() const override { return true; }
  float dragThreshold() const override { return 0; }
  void onPointerDown(Vec2 pos) override;
  void onBeginDrag(Vec2 pressPos) override {}
  void onDrag(Vec2 pos) override;

 private:
  Rect track() const;
  float valueAt(Vec2 pos) const;
  float value_ = 0;
  float grabOffset_ = 0;  // where on the handle it was grabbed, from the handle's centre
};

}  // namespace engine::ui
