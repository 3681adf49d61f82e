/*
 * Slides a content rectangle behind a view, comparing the two in canvas space. Wheel, drag,
 * scrollbars and set positions shift it with moveContent and finish with clampContent, which
 * closes any gap at the view's edges. The late update lays out, clamps, syncs the bars and then
 * reports a changed position; the order matters because each step measures the rectangle the one
 * before it left.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {

namespace {
constexpr float kEpsilon = 0.001f;
float minOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float sizeOf(const Rect& r, int axis) { return axis == 0 ? r.w : r.h; }
}  // namespace

Rect ScrollRect::viewRect() const {
  if (GameObject* v = viewport.get()) return v->transform().worldRect();
  return transform().worldRect();
}

void ScrollRect::layoutContent() {
  if (GameObject* c = content.get()) LayoutRebuilder::rebuild(*c);
}

float ScrollRect::normalizedOn(int axis, const Rect& view, const Rect& c) const {
  const float sc = sizeOf(c, axis), sv = sizeOf(view, axis);
  // Content that fits leaves no range to divide by, so the answer is just one end or the other.
  if (sc <= sv + kEpsilon) return minOf(view, axis) > minOf(c, axis) + kEpsilon ? 1.0f : 0.0f;
  // Content of 500 starting 150 before a view of 200 gives 150 / 300 = 0.5.
  return clamp01((minOf(view, axis) - minOf(c, axis)) / (sc - sv));
}

Vec2 ScrollRect::normalizedPosition() {
  GameObject* c = content.get();
  if (!c) return {};
  layoutContent();
  Rect view = viewRect(), cr = c->transform().worldRect();
  return {normalizedOn(0, view, cr), normalizedOn(1, view, cr)};
}

void ScrollRect::setNormalizedOn(int axis, float v) {
  GameObject* c = content.get();
  if (!c) return;
  layoutContent();
  Rect view = viewRect(), cr = c->transform().worldRect();
  const float sc = sizeOf(cr, axis), sv = sizeOf(view, axis);
  if (sc > sv) {
    // Inverse of normalizedOn: for content 500 and view 200, v = 1 puts the content's start 300
    // before the view's, lining up the far ends.
    const float want = minOf(view, axis) - clamp01(v) * (sc - sv);
    const float d = want - minOf(cr, axis);
    moveContent(axis == 0 ? Vec2{d, 0} : Vec2{0, d});
  }
  clampContent();
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  setNormalizedOn(0, p.x);
  setNormalizedOn(1, p.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) { setNormalizedOn(0, x); }
void ScrollRect::setVerticalNormalizedPosition(float y) { setNormalizedOn(1, y); }

void ScrollRect::scroll(float steps) {
  if (!content) return;
  layoutContent();
  const float d = steps * scrollSensitivity;
  // The vertical axis takes the wheel whenever it is on. Canvas y grows upwards, so moving the
  // content down brings its top into view.
  if (vertical)
    moveContent({0, -d});
  else if (horizontal)
    moveContent({d, 0});
  clampContent();
}

void ScrollRect::moveContent(Vec2 canvasDelta) {
  GameObject* c = content.get();
  if (!c) return;
  Vec2 local = canvasDelta;
  if (GameObject* p = c->parent()) {
    Affine inv = p->transform().localToWorld().inverse();
    // Subtracting the mapped origin removes the parent's translation, which must not affect a
    // delta. Under a parent scaled by 2, a move of 10 becomes 5.
    local = inv.apply(canvasDelta) - inv.apply({0, 0});
  }
  Transform& t = c->transform();
  if (t.isRect()) {
    t.anchoredPosition += local;
  } else {
    t.localPosition.x += local.x;
    t.localPosition.y += local.y;
  }
}

void ScrollRect::clampContent() {
  GameObject* c = content.get();
  if (!c) return;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    Rect view = viewRect(), cr = c->transform().worldRect();
    const float sc = sizeOf(cr, axis), sv = sizeOf(view, axis);
    const float cmin = minOf(cr, axis), vmin = minOf(view, axis);
    float want = cmin;
    if (sc <= sv) {
      const Vec2 pivot = c->transform().pivot;
      // Content of 60 in a view of 100 with pivot 1 starts 40 in, against the top or right edge.
      want = vmin + (sv - sc) * (axis == 0 ? pivot.x : pivot.y);
    } else if (cmin > vmin) {
      want = vmin;
    } else if (cmin + sc < vmin + sv) {
      // Content larger than the view can leave a gap at one end only, so a single branch is
      // enough.
      want = vmin + sv - sc;
    }
    const float d = want - cmin;
    if (d != 0) moveContent(axis == 0 ? Vec2{d, 0} : Vec2{0, d});
  }
}

void ScrollRect::onBeginDrag(Vec2 pressPos) {
  GameObject* c = content.get();
  if (!c) return;
  layoutContent();
  dragging_ = true;
  dragPointerStart_ = pressPos;
  Rect cr = c->transform().worldRect();
  dragContentStart_ = {cr.x, cr.y};
}

void ScrollRect::onDrag(Vec2 pos) {
  GameObject* c = content.get();
  if (!dragging_ || !c) return;
  Rect cr = c->transform().worldRect();
  // Measured from the start of the drag, not the last event, so after pulling past an end the
  // content stays put until the pointer has come back as far.
  Vec2 want = dragContentStart_ + (pos - dragPointerStart_);
  Vec2 d{horizontal ? want.x - cr.x : 0, vertical ? want.y - cr.y : 0};
  moveContent(d);
  clampContent();
}

void ScrollRect::syncScrollbar(Scrollbar* bar, int axis, float& lastValue) {
  GameObject* c = content.get();
  if (!bar || !c) return;
  Rect view = viewRect(), cr = c->transform().worldRect();
  const float sc = sizeOf(cr, axis);
  bar->size = sc > 0 ? clamp01(sizeOf(view, axis) / sc) : 1;
  // The player moved the bar since the last frame: the bar leads, else the content does.
  if (lastValue >= 0 && bar->value() != lastValue) {
    setNormalizedOn(axis, bar->value());
    // The bar has just moved the content, so the rectangles must be read again before the position
    // is taken.
    view = viewRect();
    cr = c->transform().worldRect();
  }
  const float v = normalizedOn(axis, view, cr);
  bar->setValueWithoutNotify(v);
  // Remembers what the bar was given, so a different value next time means the bar was moved. The
  // initial -1 lets the content lead on the first sync.
  lastValue = v;
}

void ScrollRect::lateUpdate() {
  GameObject* c = content.get();
  if (!c) return;
  layoutContent();
  clampContent();
  syncScrollbar(horizontalScrollbar.get(), 0, lastBarValue_[0]);
  syncScrollbar(verticalScrollbar.get(), 1, lastBarValue_[1]);
  Rect view = viewRect(), cr = c->transform().worldRect();
  Vec2 now{normalizedOn(0, view, cr), normalizedOn(1, view, cr)};
  // Normalised values are never negative, so the initial -1 marks the first pass, which records
  // the position without reporting it.
  if (lastReported_.x >= 0 && !(now == lastReported_)) onValueChanged.invoke(now);
  lastReported_ = now;
}

void ScrollRect::onDisable() {
  PointerTarget::onDisable();
  dragging_ = false;
}

}  // namespace engine::ui
