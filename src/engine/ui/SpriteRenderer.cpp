#include "engine/ui/SpriteRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine::ui {

Rect SpriteRenderer::worldBounds() const {
  Affine m = transform().localToWorld();
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  Vec2 c[4] = {m.apply({-hx, -hy}), m.apply({hx, -hy}), m.apply({-hx, hy}), m.apply({hx, hy})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& v : c) {
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
