/*
 * Each query walks from the object up through its parents and combines the groups it meets, so
 * nothing is cached and a changed field counts at once.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {

namespace {
template <class F>
void forEachGroup(const GameObject& o, F f) {
  for (const GameObject* p = &o; p; p = p->parent())
    for (auto& c : p->components())
      if (auto* g = c->as<CanvasGroup>(); g && g->enabled() && !g->destroyPending()) f(*g);
}
}  // namespace

float CanvasGroup::alphaAt(const GameObject& o) {
  float a = 1;
  // Each alpha is clamped before it multiplies: 0.5 under a parent's 2 stays 0.5.
  forEachGroup(o, [&](const CanvasGroup& g) { a *= clamp01(g.alpha); });
  return a;
}

bool CanvasGroup::interactableAt(const GameObject& o) {
  bool ok = true;
  forEachGroup(o, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject& o) {
  bool ok = true;
  forEachGroup(o, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace engine::ui
