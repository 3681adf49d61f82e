#include "engine/ui/TextMesh.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

const std::vector<TextLine>& TextMesh::lines() const {
  Key k{text, fontSize, color.toRgba(), richText, TextMetrics::generation()};
  if (!valid_ || !(k == key_)) {
    lines_ = layoutLines(k.text, k.fontSize, 0, false, k.richText, k.rgba);
    key_ = std::move(k);
    valid_ = true;
  }
  return lines_;
}

Rect TextMesh::localBounds() const {
  const auto& ls = lines();
  const float u = unitsPerPixel();
  const float w = maxLineWidth(ls) * u;
  const float h = ls.size() * TextMetrics::current().lineHeight(fontSize) * lineSpacing * u;
  const float left = -w * horizontalFraction(anchor);
  const float top = h * verticalFractionFromTop(anchor);
  return {left, top - h, w, h};
}

Vec2 TextMesh::lineOrigin(size_t i) const {
  const auto& ls = lines();
  const float u = unitsPerPixel();
  Rect b = localBounds();
  const float lw = i < ls.size() ? ls[i].width * u : 0;
  const float lh = TextMetrics::current().lineHeight(fontSize) * lineSpacing * u;
  return {b.x + (b.w - lw) * horizontalFraction(alignment), b.y + b.h - i * lh};
}

Rect TextMesh::worldBounds() const {
  Rect r = localBounds();
  Affine m = transform().localToWorld();
  Vec2 c[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
               m.apply({r.x + r.w, r.y + r.h})};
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
