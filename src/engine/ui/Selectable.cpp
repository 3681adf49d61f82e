/*
 * Picks a tint from the interaction state and writes it to the target graphic on each late update
 * while tintTarget is on.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"

namespace engine::ui {

bool Selectable::isInteractable() const { return interactable && PointerTarget::isInteractable(); }

Graphic* Selectable::tintedGraphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().getComponent<Graphic>();
}

Color Selectable::currentTint() const {
  if (!isInteractable()) return colors.disabled;
  // Needs both flags: a press held while the pointer is elsewhere shows the normal tint.
  if (pressed_ && hovered_) return colors.pressed;
  if (hovered_) return colors.highlighted;
  return colors.normal;
}

void Selectable::lateUpdate() {
  if (!tintTarget) return;
  if (Graphic* g = tintedGraphic()) g->tint_ = currentTint();
}

void Selectable::onDisable() {
  PointerTarget::onDisable();
  // A disabled widget draws its graphic as authored.
  if (Graphic* g = tintedGraphic()) g->tint_ = Color::white();
}

}  // namespace engine::ui
