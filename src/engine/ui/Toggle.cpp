/*
 * Routes clicks and code changes through one setter that stores the state, shows or hides the
 * graphic, then notifies.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  setIsOnWithoutNotify(on);
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showGraphic();
}

bool Toggle::click() {
  if (!isInteractable()) return false;
  setIsOn(!isOn_);
  return true;
}

// Applies the initial state, which no setter may have shown yet.
void Toggle::start() { showGraphic(); }

void Toggle::onPointerClick() { click(); }

void Toggle::showGraphic() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace engine::ui
