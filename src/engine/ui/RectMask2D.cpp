/*
 * Finds what limits an object's visible area by walking from it to the root and intersecting the
 * rectangles of the objects that clip.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

bool RectMask2D::clips(const GameObject& o) {
  if (!o.transform().isRect()) return false;
  if (auto* m = o.getComponent<RectMask2D>(); m && m->enabled()) return true;
  if (auto* s = o.getComponent<ScrollRect>(); s && s->enabled() && !s->viewport) return true;
  // A viewport is recognised only as a direct child of its scroll rect.
  if (GameObject* p = o.parent())
    if (auto* s = p->getComponent<ScrollRect>(); s && s->enabled() && s->viewport.get() == &o)
      return true;
  return false;
}

std::optional<Rect> RectMask2D::clipRectOf(const GameObject& o) {
  std::optional<Rect> out;
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (!clips(*p)) continue;
    Rect r = p->transform().worldRect();
    if (!out) {
      out = r;
      continue;
    }
    float x0 = std::max(out->x, r.x), y0 = std::max(out->y, r.y);
    float x1 = std::min(out->x + out->w, r.x + r.w), y1 = std::min(out->y + out->h, r.y + r.h);
    // Clamped for rectangles that miss each other: spans 0 to 100 and 150 to 200 give width 0, not
    // -50.
    out = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  return out;
}

}  // namespace engine::ui
