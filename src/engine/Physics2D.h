#pragma once
// Box colliders, trigger areas, contact with solid objects and point ray casts.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vec2 size{1, 1};  // world units, scaled by the object's scale
  Vec2 offset;
  bool isTrigger = false;
  // A moving collider (the protagonist) takes part in enter/exit and contact events; areas and
  // walls are static.
  bool isMoving = false;

  Rect worldBounds() const;
  void onEnable() override;
  void onDisable() override;
};

struct RaycastHit {
  Collider2D* collider = nullptr;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  // One physics step: trigger and contact enter/exit for every moving collider.
  void step();
  // Colliders take part while enabled and active. One that goes away sends no exit, as in
  // most engines; its pairs are forgotten.
  void add(Collider2D* c);
  void remove(Collider2D* c);

  // Ray casts at a world point. All hits come in tree order of their objects.
  static RaycastHit raycastPoint(Vec2 worldPoint);
  static std::vector<RaycastHit> raycastPointAll(Vec2 worldPoint);

 private:
  struct Pair {
    Collider2D* moving;
    Collider2D* other;
    bool trigger;
  };
  std::vector<Pair> touching_;
  std::vector<Collider2D*> colliders_;
};

}  // namespace engine
