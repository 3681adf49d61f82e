#pragma once
// Placement of an object relative to its parent. World objects use the position; interface
// objects also carry a rectangle anchored in the parent's rectangle, as screen layouts need.
//
// The placement fields are plain data that the game sets freely. What is derived from them (the
// rectangle, the map to the parent and to the root) is kept with the values it was made from and
// made again only when one of them, the parent or the parent's own placement has changed: a
// query costs a comparison per ancestor, not a recomputation of every ancestor's rectangle.
#include <cstdint>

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
  Rect localRect() const { return derived().localRect; }
  Vec2 size() const {
    Rect r = localRect();
    return {r.w, r.h};
  }

  // Map from this object's space to its parent's space, and to the root space of its tree
  // (canvas pixels for interface objects, world units for world objects).
  Affine localToParent() const { return derived().localToParent; }
  Affine localToWorld() const { return derived().localToWorld; }
  Vec2 worldPosition() const { return localToWorld().apply({0, 0}); }
  void setWorldPosition(Vec2 p);
  // The rectangle's four corners mapped to the root space, as a bounding box.
  Rect worldRect() const;

 private:
  // Everything the derived values are made from, laid out without padding so that two can be
  // compared as bytes (a NaN then compares equal to itself, and is not remade every query).
  struct Inputs {
    Vec3 localPosition;
    Vec2 localScale, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float localRotation = 0;
    uint32_t isRect = 0;
    uint32_t unused = 0;
    const Transform* parent = nullptr;
    uint64_t parentVersion = 0;  // of the parent's derived values
  };
  struct Derived {
    Rect localRect;
    Affine localToParent, localToWorld;
    uint64_t version = 0;  // unique among all transforms; 0: never made
  };
  const Derived& derived() const;
  Inputs inputs(const Transform* parent, uint64_t parentVersion) const;

  GameObject& owner_;
  bool isRect_ = false;
  mutable Inputs madeFrom_;
  mutable Derived derived_;
};

}  // namespace engine
