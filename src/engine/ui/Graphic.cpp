/*
 * Combines an element's colour with its tint and the alphas of the groups above it, computed
 * afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

float Graphic::effectiveAlpha() const {
  return clamp01(color.a) * CanvasGroup::alphaAt(gameObject());
}

Color Graphic::modulate(Color c) const {
  return {c.r * tint_.r, c.g * tint_.g, c.b * tint_.b,
          clamp01(c.a) * tint_.a * CanvasGroup::alphaAt(gameObject())};
}

}  // namespace engine::ui
