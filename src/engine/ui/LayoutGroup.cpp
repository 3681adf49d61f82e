/*
 * Does the work layout groups share: choosing the children that take part, and turning distances
 * from the left or top edge into anchored positions. Each late update a group rebuilds its
 * subtree, unless its parent carries an active group that will reach it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void LayoutGroup::rebuild() { LayoutRebuilder::rebuild(gameObject()); }

void LayoutGroup::lateUpdate() {
  // Only the direct parent is asked, so a group below a plain object rebuilds itself even with
  // another group higher up.
  if (GameObject* p = gameObject().parent())
    if (auto* g = p->getComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) return;
  rebuild();
}

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
  std::vector<GameObject*> out;
  for (auto& c : gameObject().children()) {
    if (!c->activeInHierarchy() || c->destroyPending() || !c->transform().isRect()) continue;
    if (auto* e = c->getComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(c.get());
  }
  return out;
}

float LayoutGroup::alignmentOn(int axis) const {
  return axis == 0 ? horizontalFraction(childAlignment) : verticalFractionFromTop(childAlignment);
}

float LayoutGroup::ownSize(int axis) const {
  Vec2 s = transform().size();
  return axis == 0 ? s.x : s.y;
}

float LayoutGroup::childSize(const GameObject& child, int axis) {
  Vec2 s = child.transform().size();
  return axis == 0 ? s.x : s.y;
}

void LayoutGroup::setChildAlongAxis(GameObject& child, int axis, float pos, float size) {
  Transform& t = child.transform();
  if (!(t.anchorMin == Vec2{0, 1}) || !(t.anchorMax == Vec2{0, 1})) {
    // Re-anchor at the upper-left corner without changing the size.
    Vec2 cur = t.size();
    // With both anchors on one point sizeDelta is the full size, which the placement below relies
    // on.
    t.anchorMin = t.anchorMax = {0, 1};
    t.sizeDelta = cur;
  }
  if (axis == 0) {
    if (size >= 0) t.sizeDelta.x = size;
    t.anchoredPosition.x = pos + t.sizeDelta.x * t.pivot.x;
  } else {
    if (size >= 0) t.sizeDelta.y = size;
    // Anchored y grows upwards, hence the signs: pos 10, height 40 and pivot 0.5 give -30.
    t.anchoredPosition.y = -pos - t.sizeDelta.y * (1 - t.pivot.y);
  }
}

}  // namespace engine::ui
