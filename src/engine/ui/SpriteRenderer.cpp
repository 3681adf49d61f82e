/*
 * Maps a box centred on the object's origin through its transform into world space.
 */
#include "engine/ui/SpriteRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine::ui {

Rect SpriteRenderer::worldBounds() const {
  return transform().localToWorld().mapRect({-size.x * 0.5f, -size.y * 0.5f, size.x, size.y});
}

}  // namespace engine::ui
