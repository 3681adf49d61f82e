/*
 * Lays out unwrapped lines in pixels, caches them, and scales them to world units when bounds or
 * origins are asked for. Character size and line spacing stay out of the key because they are
 * applied after layout.
 */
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
  // A width of 4 anchored at the centre gives left -2; anchored at the right it gives -4.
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
  // The anchor has already placed the block; alignment only shifts shorter lines sideways within
  // it.
  return {b.x + (b.w - lw) * horizontalFraction(alignment), b.y + b.h - i * lh};
}

Rect TextMesh::worldBounds() const { return transform().localToWorld().mapRect(localBounds()); }

}  // namespace engine::ui
