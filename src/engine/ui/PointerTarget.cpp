/*
 * Answers whether a target may react, and clears hover and press on disable so neither state
 * outlasts it.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool PointerTarget::isInteractable() const {
  return isActiveAndEnabled() && CanvasGroup::interactableAt(gameObject());
}

void PointerTarget::onDisable() {
  hovered_ = false;
  pressed_ = false;
}

}  // namespace engine::ui
