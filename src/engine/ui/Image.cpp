/*
 * Fits the drawn box to the sprite's proportions, then cuts its right side by fillAmount.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine::ui {

Rect Image::drawRect(Vec2 spriteSize) const {
  Rect r = transform().localRect();
  if (preserveAspect && spriteSize.x > 0 && spriteSize.y > 0 && r.w > 0 && r.h > 0) {
    // The smaller ratio fits both sides: a 100x50 sprite in 200x200 scales by 2 to 200x100.
    const float s = std::min(r.w / spriteSize.x, r.h / spriteSize.y);
    const float w = spriteSize.x * s, h = spriteSize.y * s;
    r = {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
  }
  r.w *= clamp01(fillAmount);
  return r;
}

}  // namespace engine::ui
