#pragma once
// A picture in the world (places, people, the protagonist), centred on the object's position.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class SpriteRenderer : public Component {
 public:
  std::string sprite;  // resource name without extension; empty draws a plain box
  Color color = Color::white();
  Vec2 size{1, 1};       // world units, before the object's scale
  int sortingOrder = 0;  // higher draws on top; equal orders draw in tree order
  bool flipX = false;
  bool flipY = false;

  // The picture's box in world units (bounding box when rotated).
  Rect worldBounds() const;
};

}  // namespace engine::ui
