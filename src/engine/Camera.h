#pragma once
// An orthographic camera looking at the world; the main camera maps screen to world.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the visible height, in world units
  Color background{0, 0, 0, 1};
  bool isMain = true;

  // The first active main camera of the running scenes.
  static Camera* main();
  // Canvas pixels (origin lower-left) to world units and back.
  Vec2 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec2 world) const;
  float pixelsPerUnit() const;
};

}  // namespace engine
