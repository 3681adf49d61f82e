#pragma once
// A push button: a press and a release over it while interactable make a click.
#include "engine/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
 public:
  Signal<> onClick;
  // Clicks from code, as the player would: only when active and interactable. True when the
  // listeners ran. (onClick.invoke() runs them unconditionally.)
  bool click();

 protected:
  void onPointerClick() override;
};

}  // namespace engine::ui
