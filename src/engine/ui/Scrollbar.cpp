/*
 * Keeps the handle's anchors and a 0..1 value in step. Pointer input becomes a value in valueAt,
 * passes through setValue, and ends in updateHandle, which writes the anchors. The late update
 * places the handle again, so direct changes to size or direction show without a setter.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/GameObject.h"

namespace engine::ui {

namespace {
bool reversed(Scrollbar::Direction d) {
  return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom;
}
}  // namespace

void Scrollbar::setValue(float v) {
  // Clamping comes before the comparison, so asking for 1.5 while at 1 notifies nobody.
  v = clamp01(v);
  if (v == value_) return;
  setValueWithoutNotify(v);
  onValueChanged.invoke(value_);
}

void Scrollbar::setValueWithoutNotify(float v) {
  value_ = clamp01(v);
  updateHandle();
}

void Scrollbar::updateHandle() {
  GameObject* h = handleRect.get();
  if (!h) return;
  const float s = clamp01(size);
  float lo = value_ * (1 - s);
  // With size 0.2 and value 0.25, lo is 0.2; a reversed bar mirrors it to 0.6.
  if (reversed(direction)) lo = 1 - s - lo;
  Transform& t = h->transform();
  const int axis = vertical() ? 1 : 0;
  if (axis == 0) {
    t.anchorMin = {lo, 0};
    t.anchorMax = {lo + s, 1};
  } else {
    t.anchorMin = {0, lo};
    t.anchorMax = {1, lo + s};
  }
}

void Scrollbar::lateUpdate() {
  Selectable::lateUpdate();
  updateHandle();
}

Rect Scrollbar::track() const {
  GameObject* h = handleRect.get();
  if (h && h->parent() && h->parent()->transform().isRect())
    return h->parent()->transform().worldRect();
  return transform().worldRect();
}

float Scrollbar::valueAt(Vec2 pos) const {
  Rect r = track();
  const bool v = vertical();
  const float len = v ? r.h : r.w;
  const float start = v ? r.y : r.x;
  const float handleLen = len * clamp01(size);
  const float room = len - handleLen;
  // A handle that fills the track has nowhere to go; keeping the value also avoids dividing by
  // zero.
  if (room <= 0) return value_;
  float along = ((v ? pos.y : pos.x) - grabOffset_ - start - handleLen * 0.5f) / room;
  along = clamp01(along);
  return reversed(direction) ? 1 - along : along;
}

void Scrollbar::onPointerDown(Vec2 pos) {
  if (!isInteractable()) return;
  grabOffset_ = 0;
  if (GameObject* h = handleRect.get()) {
    Rect hr = h->transform().worldRect();
    if (hr.contains(pos)) {
      // Remembered so that a drag keeps the grabbed point under the pointer instead of snapping
      // the handle's centre to it.
      grabOffset_ = vertical() ? pos.y - hr.center().y : pos.x - hr.center().x;
      return;
    }
  }
  setValue(valueAt(pos));
}

void Scrollbar::onDrag(Vec2 pos) {
  if (isInteractable()) setValue(valueAt(pos));
}

}  // namespace engine::ui
