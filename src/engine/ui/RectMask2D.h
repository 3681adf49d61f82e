#pragma once
// Clips this object and everything below it to its rectangle, for drawing and for the pointer.
// A ScrollRect's viewport (or the scroll rect itself when it has none) clips the same way
// without one.
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectMask2D : public Component {
 public:
  // Whether `o` itself clips what is at and below it.
  static bool clips(const GameObject& o);
  // The intersection of every clipping rectangle on `o` and above it, in canvas pixels; none
  // when nothing clips it. An empty intersection comes back zero-sized.
  static std::optional<Rect> clipRectOf(const GameObject& o);
};

}  // namespace engine::ui
