/*
 * Works out where an object lies from its placement fields, lazily: every query goes through
 * derived(), which brings the parent up to date first and recomputes only when its own inputs
 * differ from those of the last result. A fresh result gets a new version, and a child's inputs
 * include its parent's version, so a change high in the tree reaches each descendant at its next
 * query. The setters therefore just write fields and notify nobody.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/GameObject.h"

namespace engine {

namespace {
// Shared by all transforms, so a different parent that happens to sit at an old parent's address
// still shows another version.
uint64_t g_lastVersion = 0;
}  // namespace

Transform::Inputs Transform::inputs(const Transform* parent, uint64_t parentVersion) const {
  static_assert(sizeof(Inputs) == 4 * 16 + 4 + 4 + 8 + 8, "Inputs must have no padding");
  Inputs in;
  in.localPosition = localPosition;
  in.localScale = localScale;
  in.anchorMin = anchorMin;
  in.anchorMax = anchorMax;
  in.pivot = pivot;
  in.anchoredPosition = anchoredPosition;
  in.sizeDelta = sizeDelta;
  in.localRotation = localRotation;
  in.isRect = isRect_ ? 1 : 0;
  in.parent = parent;
  in.parentVersion = parentVersion;
  return in;
}

const Transform::Derived& Transform::derived() const {
  const GameObject* p = owner_.parent();
  const Transform* parent = p ? &p->transform() : nullptr;
  const Derived* up = parent ? &parent->derived() : nullptr;
  const Inputs now = inputs(parent, up ? up->version : 0);
  if (derived_.version != 0 && std::memcmp(&now, &madeFrom_, sizeof now) == 0) return derived_;

  // The parent's rectangle in the parent's own space; zero-sized at the origin for world objects.
  const Rect pr = parent && parent->isRect_ ? up->localRect : Rect{};
  Derived d;
  Vec2 t{localPosition.x, localPosition.y};
  if (isRect_) {
    const Vec2 size{pr.w * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                    pr.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    // With a parent 800 wide, anchors 0 and 1 and sizeDelta.x = -20, the width is 780; a pivot of
    // 0.5 then puts the left edge at -390.
    d.localRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // The anchors' reference point in the parent's space, then the pivot relative to it.
    const Vec2 refMin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
    const Vec2 refMax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
    const Vec2 ref{refMin.x + (refMax.x - refMin.x) * pivot.x,
                   refMin.y + (refMax.y - refMin.y) * pivot.y};
    t = ref + anchoredPosition;
  }
  d.localToParent = Affine::trs(t, localRotation, localScale);
  d.localToWorld = up ? up->localToWorld * d.localToParent : d.localToParent;
  d.version = ++g_lastVersion;
  madeFrom_ = now;
  derived_ = d;
  return derived_;
}

// The opposite corner stays put, so it is read before sizeDelta changes. With pivot 0.5 and
// offsets -50 and 50, setting -30 gives size 80 and position 10, and the maximum is still 50.
void Transform::setOffsetMin(Vec2 v) {
  Vec2 oldMax = offsetMax();
  sizeDelta = oldMax - v;
  anchoredPosition = v + sizeDelta * pivot;
}

void Transform::setOffsetMax(Vec2 v) {
  Vec2 oldMin = offsetMin();
  sizeDelta = v - oldMin;
  anchoredPosition = oldMin + sizeDelta * pivot;
}

void Transform::stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void Transform::setWorldPosition(Vec2 p) {
  const GameObject* parent = owner_.parent();
  Vec2 local = parent ? parent->transform().localToWorld().inverse().apply(p) : p;
  if (isRect_) {
    Vec2 cur = localToParent().apply({0, 0});
    // anchoredPosition counts from the anchors' reference point, not the parent's origin, so it is
    // shifted by the distance still to go.
    anchoredPosition += local - cur;
  } else {
    localPosition.x = local.x;
    localPosition.y = local.y;
  }
}

Rect Transform::worldRect() const { return localToWorld().mapRect(localRect()); }

}  // namespace engine
