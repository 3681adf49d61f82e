/*
 * Walks a subtree once per axis, letting each object fit and arrange itself before its children
 * are visited. The size queries go the other way: a group's preferred size asks its children,
 * which may be groups themselves, so measuring recurses down before anything is placed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {
// A disabled component counts as absent, so the size queries fall through to the next source.
template <class T>
T* enabledOn(const GameObject& o) {
  T* c = o.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}
float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void LayoutRebuilder::rebuild(GameObject& root) {
  if (!root.activeInHierarchy()) return;
  pass(root, 0);
  pass(root, 1);
}

void LayoutRebuilder::pass(GameObject& o, int axis) {
  if (!o.activeInHierarchy() || !o.transform().isRect()) return;
  // The fitter goes first because arrange reads the group's own size.
  if (auto* f = enabledOn<ContentSizeFitter>(o)) f->apply(axis);
  if (auto* g = enabledOn<LayoutGroup>(o)) g->arrange(axis);
  for (size_t i = 0; i < o.childCount(); ++i) pass(*o.child(i), axis);
}

float LayoutRebuilder::preferredSize(const GameObject& o, int axis) {
  if (auto* e = enabledOn<LayoutElement>(o)) {
    const float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
    // Zero is a real setting here; only negative values fall through.
    if (p >= 0) return p;
  }
  if (o.activeInHierarchy()) {
    if (auto* g = enabledOn<LayoutGroup>(o)) return g->preferredSize(axis);
    if (auto* t = enabledOn<Text>(o)) return axis == 0 ? t->preferredWidth() : t->preferredHeight();
  }
  return get(o.transform().size(), axis);
}

float LayoutRebuilder::flexibleSize(const GameObject& o, int axis) {
  if (auto* e = enabledOn<LayoutElement>(o)) {
    const float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (f >= 0) return f;
  }
  return 0;
}

void LayoutRebuilder::setSizeWithCurrentAnchors(GameObject& o, int axis, float size) {
  Transform& t = o.transform();
  Vec2 parentSize;
  if (GameObject* p = o.parent(); p && p->transform().isRect()) parentSize = p->transform().size();
  // Anchors set apart already contribute a share of the parent: size 80 in a parent of 200 with
  // anchors 0.25 and 0.75 needs 80 - 100 = -20.
  at(t.sizeDelta, axis) =
      size - get(parentSize, axis) * (get(t.anchorMax, axis) - get(t.anchorMin, axis));
}

}  // namespace engine::ui
