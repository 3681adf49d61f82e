#pragma once
// Opacity and pointer rules for a whole subtree (this object and everything below it).
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1;             // multiplies the opacity of everything below
  bool interactable = true;    // false: widgets below look disabled and take no clicks
  bool blocksRaycasts = true;  // false: nothing below is hit by the pointer at all

  // Product of the alphas of the enabled groups on `o` and above it.
  static float alphaAt(const GameObject& o);
  // Whether no enabled group on `o` or above it forbids interaction / hits.
  static bool interactableAt(const GameObject& o);
  static bool blocksRaycastsAt(const GameObject& o);
};

}  // namespace engine::ui
