#pragma once
// A widget the player operates: it can be made non-interactable, and it tints its target
// graphic by state (normal, hovered, pressed, disabled).
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace engine::ui {

struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public PointerTarget {
 public:
  bool interactable = true;
  // The graphic tinted by state; none: the first Graphic on this object.
  Handle<Graphic> targetGraphic;
  bool tintTarget = true;
  ColorBlock colors;

  // interactable, and enabled, active and not in a non-interactable CanvasGroup.
  bool isInteractable() const override;
  Graphic* tintedGraphic() const;
  Color currentTint() const;

  void lateUpdate() override;

 protected:
  void onDisable() override;
};

}  // namespace engine::ui
