/*
 * Runs the click listeners only while interactable, for pointer and code alike.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

bool Button::click() {
  if (!isInteractable()) return false;
  onClick.invoke();
  return true;
}

void Button::onPointerClick() { click(); }

}  // namespace engine::ui
