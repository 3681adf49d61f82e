/*
 * Turns the frame's pointer and keyboard input into calls on interface widgets. process() asks
 * raycast() for the topmost object under the pointer, and raycast() walks the canvases from the
 * last drawn to the first and each object tree through raycastNode(). nearest() then climbs from
 * that object to a widget that wants the event. Hover, press, drag target and focus persist
 * between frames as handles, which are read again after callbacks because a callback may change
 * them.
 */
#include "engine/EventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {

using ui::PointerTarget;

// Scene first (the loaded one before the kept one), then sibling indices from the root down.
std::vector<int> treeKey(const GameObject& o) {
  // The path is gathered from the object up to its root, then the scene rank, and reversed so that
  // comparison starts with the scene. The third child of the second root in the active scene gives
  // {0, 1, 2}; its parent's {0, 1} is a prefix and sorts before it.
  std::vector<int> path;
  for (const GameObject* p = &o; p; p = p->parent()) path.push_back(p->siblingIndex());
  int sceneRank = 2;
  if (Runtime* rt = Runtime::current()) {
    if (o.scene() == rt->scenes().activeScene()) sceneRank = 0;
    if (o.scene() == rt->scenes().persistentScene()) sceneRank = 1;
  }
  path.push_back(sceneRank);
  std::reverse(path.begin(), path.end());
  return path;
}

// A Graphic that is disabled or has raycastTarget off still counts as one, so a widget sharing its
// object cannot be hit in its place.
Component* targetOn(const GameObject& o) {
  bool anyGraphic = false;
  for (auto& c : o.components()) {
    if (auto* g = c->as<ui::Graphic>()) {
      anyGraphic = true;
      if (g->raycastTarget && g->isActiveAndEnabled()) return g;
    }
  }
  if (anyGraphic) return nullptr;
  for (auto& c : o.components())
    if (auto* t = c->as<PointerTarget>(); t && t->isActiveAndEnabled()) return t;
  return nullptr;
}

// The search includes o itself and passes over disabled widgets and those `want` refuses, so an
// outer widget can take an event an inner one does not handle.
PointerTarget* nearest(GameObject* o, const std::function<bool(PointerTarget&)>& want) {
  for (; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* t = c->as<PointerTarget>(); t && t->isActiveAndEnabled() && want(*t)) return t;
  return nullptr;
}

struct Groups {
  bool blocks = true;
  bool interactable = true;
};

// Flags can only be turned off on the way down: under a group with interactable=false, an inner
// group with interactable=true changes nothing. `in` is a copy, so one branch never affects its
// siblings.
Groups groupsOn(const GameObject& o, Groups in) {
  for (auto& c : o.components())
    if (auto* g = c->as<ui::CanvasGroup>(); g && g->enabled() && !g->destroyPending()) {
      in.blocks = in.blocks && g->blocksRaycasts;
      in.interactable = in.interactable && g->interactable;
    }
  return in;
}

// Topmost hit in o's subtree: children last to first (later ones are on top), then o.
bool raycastNode(GameObject& o, Vec2 p, Groups groups, Component*& target, GameObject*& object,
                 bool& interactable) {
  if (!o.activeInHierarchy() || o.destroyPending()) return false;
  groups = groupsOn(o, groups);
  if (!groups.blocks) return false;
  // Clipping is tested before the children and so cuts the whole subtree. The object's own
  // rectangle is tested after them, which lets a child that sticks out of its parent still be hit.
  if (ui::RectMask2D::clips(o) && !o.transform().worldRect().contains(p)) return false;
  for (size_t i = o.childCount(); i-- > 0;)
    if (raycastNode(*o.child(i), p, groups, target, object, interactable)) return true;
  if (!o.transform().isRect()) return false;
  Component* t = targetOn(o);
  if (!t || !o.transform().worldRect().contains(p)) return false;
  target = t;
  object = &o;
  interactable = groups.interactable;
  return true;
}

}  // namespace

EventSystem* EventSystem::current() {
  Runtime* rt = Runtime::current();
  return rt ? &rt->events() : nullptr;
}

void EventSystem::addCanvas(ui::Canvas* c) {
  for (auto& h : canvases_)
    if (h.get() == c) return;
  canvases_.emplace_back(c);
}

void EventSystem::removeCanvas(ui::Canvas* c) {
  // Handles that have become empty are dropped along the way.
  std::erase_if(canvases_, [c](const Handle<ui::Canvas>& h) { return !h || h.get() == c; });
}

std::vector<ui::Canvas*> EventSystem::canvasesInDrawOrder() const {
  // Emptied handles go first, because the loop below dereferences each one without a null check.
  std::erase_if(canvases_, [](const Handle<ui::Canvas>& h) { return !h; });
  struct Entry {
    ui::Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Entry> entries;
  for (auto& h : canvases_) {
    ui::Canvas* c = h.get();
    if (!c->isActiveAndEnabled()) continue;
    // The search starts at the parent so that the canvas does not find itself. The sortingOrder of
    // a canvas nested in an active one plays no part here.
    GameObject* parent = c->gameObject().parent();
    if (parent) {
      auto* outer = parent->getComponentInParent<ui::Canvas>();
      if (outer && outer->isActiveAndEnabled()) continue;  // drawn as part of the outer canvas
    }
    entries.push_back({c, treeKey(c->gameObject())});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.key < b.key;
  });
  std::vector<ui::Canvas*> out;
  for (auto& e : entries) out.push_back(e.canvas);
  return out;
}

EventSystem::Hit EventSystem::raycast(Vec2 p) const {
  Hit hit;
  // Points exactly on the screen's edges still count as inside.
  if (p.x < 0 || p.y < 0 || p.x > Runtime::kScreenWidth || p.y > Runtime::kScreenHeight) return hit;
  const auto canvases = canvasesInDrawOrder();
  for (size_t i = canvases.size(); i-- > 0;) {
    GameObject& root = canvases[i]->gameObject();
    Groups groups;
    // raycastNode() starts at the canvas's own object, so groups on the objects above it have to
    // be taken in here.
    if (GameObject* parent = root.parent()) {
      groups.blocks = ui::CanvasGroup::blocksRaycastsAt(*parent);
      groups.interactable = ui::CanvasGroup::interactableAt(*parent);
      if (!groups.blocks) continue;
    }
    if (raycastNode(root, p, groups, hit.target, hit.object, hit.interactable)) return hit;
  }
  return hit;
}

Component* EventSystem::hitTest(Vec2 canvasPos) const { return raycast(canvasPos).target; }

GameObject* EventSystem::hovered() const {
  PointerTarget* t = hover_.get();
  return t ? &t->gameObject() : nullptr;
}

GameObject* EventSystem::pressed() const {
  PointerTarget* t = press_.get();
  return t ? &t->gameObject() : nullptr;
}

GameObject* EventSystem::focused() const {
  ui::InputField* f = focus_.get();
  return f ? &f->gameObject() : nullptr;
}

void EventSystem::setFocus(ui::InputField* field) {
  if (!field) {
    clearFocus();
    return;
  }
  if (focus_.get() == field) return;
  Handle<ui::InputField> previous = focus_;
  // The new field is stored before the old one is told, so focused() already gives the new field
  // during that callback.
  focus_ = field;
  if (ui::InputField* p = previous.get()) p->focusChanged(false);
  // The previous field's callback may have moved the focus again; the field is told it gained
  // focus only if it still has it.
  if (focus_.get() == field) field->focusChanged(true);
}

void EventSystem::clearFocus() {
  Handle<ui::InputField> previous = focus_;
  // Reset before the callback, so a clearFocus() made from inside it finds nothing to end and does
  // not recurse.
  focus_.reset();
  if (ui::InputField* p = previous.get()) p->focusChanged(false);
}

void EventSystem::dropFocus() { focus_.reset(); }

bool EventSystem::scrollAt(Vec2 canvasPos, float steps) {
  Hit hit = raycast(canvasPos);
  if (!hit.object || !hit.interactable) return false;
  // The innermost widget that handles scrolling takes the wheel, even when the element hit is a
  // button inside it.
  PointerTarget* t = nearest(hit.object, [](PointerTarget& t) { return t.handlesScroll(); });
  if (!t) return false;
  t->onScroll(steps);
  return true;
}

void EventSystem::setHovered(PointerTarget* t) {
  PointerTarget* old = hover_.get();
  if (old == t) return;
  if (old) old->hovered_ = false;
  hover_ = t;
  if (t) t->hovered_ = true;
}

void EventSystem::process(const InputState& input) {
  const Vec2 p = input.position();
  Hit hit = raycast(p);
  // Taken from the hit alone: an element in a non-interactable group still counts, though `under`
  // is then null.
  overInterface_ = hit.object != nullptr;
  auto any = [](PointerTarget&) { return true; };
  auto drags = [](PointerTarget& t) { return t.handlesDrag(); };
  PointerTarget* under = hit.object && hit.interactable ? nearest(hit.object, any) : nullptr;
  setHovered(under);

  if (input.buttonDown()) {
    pressPos_ = p;
    dragging_ = false;
    clickEligible_ = true;
    press_ = under;
    // Chosen apart from press_: for a button inside a scroll area, press_ is the button and drag_
    // the scroll area, and movement decides later which of them gets the gesture.
    drag_ = hit.object && hit.interactable ? nearest(hit.object, drags) : nullptr;
    // The old edit ends before onPointerDown runs, so a focus set by that handler is not cleared
    // again.
    if (focus_ && static_cast<PointerTarget*>(focus_.get()) != press_.get()) clearFocus();
    if (PointerTarget* t = press_.get()) {
      // A widget that is not interactable does not show as pressed but still receives
      // onPointerDown.
      t->pressed_ = t->isInteractable();
      t->onPointerDown(p);
    }
  }

  if (input.buttonHeld() && !input.buttonDown()) {
    PointerTarget* d = drag_.get();
    // The distance must exceed the threshold: with a threshold of 10, a move of exactly 10 starts
    // nothing and one of 10.5 does.
    if (d && !dragging_ && (p - pressPos_).length() > d->dragThreshold()) {
      dragging_ = true;
      if (d != press_.get()) {
        // The drag takes over: the widget pressed inside the scroll area gets no click.
        clickEligible_ = false;
        if (PointerTarget* t = press_.get()) t->pressed_ = false;
      }
      // The drag begins at the press position, so the movement spent crossing the threshold is not
      // lost; onDrag follows in the same frame with the current position.
      d->onBeginDrag(pressPos_);
    }
    if (dragging_ && (d = drag_.get())) d->onDrag(p);
  }

  if (input.buttonUp()) {
    if (PointerTarget* t = press_.get()) {
      t->pressed_ = false;
      t->onPointerUp(p);
      // `under` comes from this frame's hit test, so a release elsewhere gives no click. If the
      // press and release share a frame, the press block above has already set press_ and
      // clickEligible_, and the click still goes out.
      if (clickEligible_ && under == t && t->isInteractable()) t->onPointerClick();
    }
    if (PointerTarget* d = drag_.get(); d && dragging_) d->onEndDrag(p);
    // Cleared even when the widgets are gone, so nothing of this gesture reaches the next press.
    press_.reset();
    drag_.reset();
    dragging_ = false;
    clickEligible_ = false;
  }

  if (ui::InputField* f = focus_.get()) {
    // A field that is no longer active loses the focus without a focusChanged() call.
    if (!f->isActiveAndEnabled()) {
      focus_.reset();
    } else {
      // Text before backspace: one frame's events carry no order, and typing then erasing is
      // the common case when they share a frame.
      if (!input.textThisFrame().empty()) f->typeText(input.textThisFrame());
      if (input.backspaceThisFrame()) f->backspace();
      // Return comes last, so text typed in the same frame still enters the field before its edit
      // ends.
      if (input.keyThisFrame(InputState::kReturn)) clearFocus();
    }
  }
}

}  // namespace engine
