/*
 * Finds the main camera by a depth-first walk of the active scene, then of the persistent one, and
 * converts between screen pixels and world units around the camera's position.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
// An inactive object rules out its whole subtree, while a disabled or non-main camera does not.
Camera* findCamera(const GameObject& o) {
  if (!o.activeInHierarchy()) return nullptr;
  if (auto* c = o.getComponent<Camera>(); c && c->enabled() && c->isMain) return c;
  for (auto& ch : o.children())
    if (auto* c = findCamera(*ch)) return c;
  return nullptr;
}
}  // namespace

Camera* Camera::main() {
  Runtime* rt = Runtime::current();
  if (!rt) return nullptr;
  for (Scene* s : {rt->scenes().activeScene(), rt->scenes().persistentScene()})
    for (auto& r : s->roots())
      if (auto* c = findCamera(*r)) return c;
  return nullptr;
}

// A size of zero or less counts as 1, keeping the scale finite and positive. Size 5 on a screen
// 720 high gives 720 / 10 = 72.
float Camera::pixelsPerUnit() const {
  return Runtime::kScreenHeight / (2.0f * (orthographicSize > 0 ? orthographicSize : 1));
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
  Vec2 c = transform().worldPosition();
  float ppu = pixelsPerUnit();
  return {c.x + (screen.x - Runtime::kScreenWidth * 0.5f) / ppu,
          c.y + (screen.y - Runtime::kScreenHeight * 0.5f) / ppu};
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  Vec2 c = transform().worldPosition();
  float ppu = pixelsPerUnit();
  return {(world.x - c.x) * ppu + Runtime::kScreenWidth * 0.5f,
          (world.y - c.y) * ppu + Runtime::kScreenHeight * 0.5f};
}

}  // namespace engine
