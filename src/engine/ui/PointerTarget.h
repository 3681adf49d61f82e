#pragma once
// Something the EventSystem routes the pointer to: the nearest one at or above the element
// under the pointer gets presses, releases and clicks; the nearest one that drags gets drags.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class EventSystem;
}

namespace engine::ui {

class PointerTarget : public Component {
 public:
  // The pointer is over it / pressed it and has not released yet.
  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }
  // Enabled, active, and no CanvasGroup above forbids interaction.
  virtual bool isInteractable() const;

 protected:
  friend class engine::EventSystem;
  virtual void onPointerDown(Vec2 pos) {}
  virtual void onPointerUp(Vec2 pos) {}
  // Pressed and released over this target while interactable, without a drag in between.
  virtual void onPointerClick() {}
  // Scroll areas and bars drag; a drag that starts over a button inside a scroll area goes to
  // the area and the button gets no click.
  virtual bool handlesDrag() const { return false; }
  virtual float dragThreshold() const { return 10; }  // pixels before a press becomes a drag
  virtual void onBeginDrag(Vec2 pressPos) {}
  virtual void onDrag(Vec2 pos) {}
  virtual void onEndDrag(Vec2 pos) {}
  // A wheel: positive steps scroll towards the top (or the left).
  virtual bool handlesScroll() const { return false; }
  virtual void onScroll(float steps) {}

  void onDisable() override;

  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace engine::ui
