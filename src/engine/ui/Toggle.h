#pragma once
// An on/off switch: a click flips it. Its check mark graphic is shown only while on.
#include "engine/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable {
 public:
  Signal<bool> onValueChanged;
  Handle<Graphic> graphic;  // the check mark, enabled while on

  bool isOn() const { return isOn_; }
  // Notifies the listeners when the value changes.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  // Flips it from code, as a click would (only when interactable). True when it flipped.
  bool click();

  void start() override;

 protected:
  void onPointerClick() override;

 private:
  void showGraphic();
  bool isOn_ = true;
};

}  // namespace engine::ui
