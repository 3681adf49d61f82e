#pragma once
// Placement of an object relative to its parent. World objects use the position; interface
// objects also carry a rectangle anchored in the parent's rectangle, as screen layouts need.
#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  Vec3 localPosition;
  Vec2 localScale{1, 1};
  float localRotation = 0;  // degrees about z, counter-clockwise

  // Interface rectangle. Only meaningful when isRect() is true.
  bool isRect() const { return isRect_; }
  void makeRect() { isRect_ = true; }
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;  // pivot relative to the anchors' reference point
  Vec2 sizeDelta{100, 100};

  // Offsets of the lower-left and upper-right corners from their anchors.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot); }
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);
  // Stretch over the whole parent rectangle.
  void stretch();

  // The rectangle in this object's own space (origin at the pivot), given the parent's size.
  Rect localRect() const;
  Vec2 size() const {
    Rect r = localRect();
    return {r.w, r.h};
  }

  // Map from this object's space to its parent's space, and to the root space of its tree
  // (canvas pixels for interface objects, world units for world objects).
  Affine localToParent() const;
  Affine localToWorld() const;
  Vec2 worldPosition() const { return localToWorld().apply({0, 0}); }
  void setWorldPosition(Vec2 p);
  // The rectangle's four corners mapped to the root space, as a bounding box.
  Rect worldRect() const;

 private:
  GameObject& owner_;
  bool isRect_ = false;
};

}  // namespace engine
