#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void ContentSizeFitter::apply(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained || !transform().isRect()) return;
  LayoutRebuilder::setSizeWithCurrentAnchors(gameObject(), axis,
                                             LayoutRebuilder::preferredSize(gameObject(), axis));
}

void ContentSizeFitter::lateUpdate() {
  // A group here or in the parent lays this out as part of its own pass.
  if (auto* g = gameObject().getComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) return;
  if (GameObject* p = gameObject().parent())
    if (auto* g = p->getComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) return;
  LayoutRebuilder::rebuild(gameObject());
}

}  // namespace engine::ui
