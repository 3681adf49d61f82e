#pragma once
// Routes the primary pointer to interface widgets: presses, clicks, drags, focus and hovering.
//
// Once a frame, after the input has been applied, the pointer is hit-tested against the active
// canvases from the top down: canvases by sortingOrder then tree order; within one, later
// siblings over earlier ones and children over their parent. What can be hit: an active object
// with a rectangle holding an enabled Graphic with raycastTarget, or a widget (button, toggle,
// field, bar, scroll area) on an object with no Graphic at all. A CanvasGroup with
// blocksRaycasts=false removes its subtree from hit testing; one with interactable=false keeps
// it hit (the pointer is over the interface) but takes no presses or clicks. Clipping
// rectangles (RectMask2D, scroll viewports) cut hits too.
//
// A press goes to the nearest widget at or above the element hit; releasing over that same
// widget, with no drag in between, clicks it. Pressing anywhere but the focused field ends its
// edit; typed text and backspace go to the focused field.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class InputState;
class Component;
class GameObject;
namespace ui {
class Canvas;
class InputField;
class PointerTarget;
}  // namespace ui

class EventSystem {
 public:
  // The running runtime's event system.
  static EventSystem* current();

  // Called once a frame after the input has been applied.
  void process(const InputState& input);
  // Whether the pointer was over an interface element that takes pointer input this frame.
  bool pointerOverInterface() const { return overInterface_; }

  // The topmost element hit at a point in canvas pixels: a Graphic, or a widget without one.
  Component* hitTest(Vec2 canvasPos) const;
  // What the pointer is over / pressed (the widgets' objects), and the focused input field.
  GameObject* hovered() const;
  GameObject* pressed() const;
  GameObject* focused() const;
  // Focusing another field ends the edit of the previous one; clearFocus ends the edit too.
  void setFocus(ui::InputField* field);
  void clearFocus();
  // Forgets the focus without ending the edit (the field is going away).
  void dropFocus();
  // A wheel over a point: the nearest scroll area at or above the element hit scrolls.
  // Returns whether one did.
  bool scrollAt(Vec2 canvasPos, float steps);

  // Active outermost canvases, bottom first.
  std::vector<ui::Canvas*> canvasesInDrawOrder() const;
  // Canvases register while enabled.
  void addCanvas(ui::Canvas* c);
  void removeCanvas(ui::Canvas* c);

 private:
  struct Hit {
    Component* target = nullptr;
    GameObject* object = nullptr;
    bool interactable = false;
  };
  Hit raycast(Vec2 p) const;
  void setHovered(ui::PointerTarget* t);

  bool overInterface_ = false;
  mutable std::vector<Handle<ui::Canvas>> canvases_;
  Handle<ui::PointerTarget> hover_, press_, drag_;
  Handle<ui::InputField> focus_;
  Vec2 pressPos_;
  bool dragging_ = false;
  bool clickEligible_ = false;
};

}  // namespace engine
