/*
 * Lays text out on demand and caches the result under a key of its inputs. Wrapped and unwrapped
 * lines have separate caches, so asking for the preferred width does not evict the drawn lines.
 */
#include "engine/ui/Text.h"

#include "engine/GameObject.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

Text::Key Text::keyFor(bool wrapped) const {
  Key k;
  k.text = text;
  k.fontSize = fontSize;
  k.wrap = wrapped && wrap;
  // Zero when not wrapping, so resizing the rectangle leaves that layout valid.
  k.width = k.wrap ? transform().size().x : 0;
  k.lineSpacing = lineSpacing;
  k.rgba = color.toRgba();
  k.richText = richText;
  k.metrics = TextMetrics::generation();
  return k;
}

const std::vector<TextLine>& Text::linesFor(Cache& cache, bool wrapped) const {
  Key k = keyFor(wrapped);
  if (!cache.valid || !(cache.key == k)) {
    cache.lines = layoutLines(k.text, k.fontSize, k.width, k.wrap, k.richText, k.rgba);
    cache.key = std::move(k);
    cache.valid = true;
    // Only the drawn lines count; measuring the unwrapped width must not trigger a redraw.
    if (&cache == &wrapped_) ++revision_;
  }
  return cache.lines;
}

const std::vector<TextLine>& Text::lines() const { return linesFor(wrapped_, true); }

float Text::lineHeight() const { return TextMetrics::current().lineHeight(fontSize) * lineSpacing; }

float Text::preferredWidth() const { return maxLineWidth(linesFor(unwrapped_, false)); }

float Text::preferredHeight() const { return lines().size() * lineHeight(); }

Vec2 Text::lineOrigin(size_t i) const {
  const auto& ls = lines();
  Rect r = transform().localRect();
  const float lh = lineHeight();
  const float block = ls.size() * lh;
  // In a rectangle 100 high, a block of 60 aligned to the middle starts 20 below the upper edge.
  const float top = r.y + r.h - (r.h - block) * verticalFractionFromTop(alignment);
  const float w = i < ls.size() ? ls[i].width : 0;
  return {r.x + (r.w - w) * horizontalFraction(alignment), top - i * lh};
}

uint64_t Text::revision() const {
  // Refreshes the cache first, since the counter moves only during a layout.
  lines();
  return revision_;
}

}  // namespace engine::ui
