#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

namespace {
// The parent's rectangle in the parent's own space; zero-sized at the origin for world objects.
Rect parentRect(const GameObject& o) {
  const GameObject* p = o.parent();
  if (!p || !p->transform().isRect()) return {};
  return p->transform().localRect();
}
}  // namespace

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

Rect Transform::localRect() const {
  if (!isRect_) return {};
  Rect pr = parentRect(owner_);
  Vec2 size{pr.w * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            pr.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine Transform::localToParent() const {
  Vec2 t{localPosition.x, localPosition.y};
  if (isRect_) {
    Rect pr = parentRect(owner_);
    // The anchors' reference point in the parent's space, then the pivot relative to it.
    Vec2 refMin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
    Vec2 refMax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
    Vec2 ref{refMin.x + (refMax.x - refMin.x) * pivot.x,
             refMin.y + (refMax.y - refMin.y) * pivot.y};
    t = ref + anchoredPosition;
  }
  return Affine::trs(t, localRotation, localScale);
}

Affine Transform::localToWorld() const {
  Affine m = localToParent();
  for (const GameObject* p = owner_.parent(); p; p = p->parent())
    m = p->transform().localToParent() * m;
  return m;
}

void Transform::setWorldPosition(Vec2 p) {
  const GameObject* parent = owner_.parent();
  Vec2 local = parent ? parent->transform().localToWorld().inverse().apply(p) : p;
  if (isRect_) {
    Vec2 cur = localToParent().apply({0, 0});
    anchoredPosition += local - cur;
  } else {
    localPosition.x = local.x;
    localPosition.y = local.y;
  }
}

Rect Transform::worldRect() const { return localToWorld().mapRect(localRect()); }

}  // namespace engine
