#pragma once
// Sizes its own object to its preferred size (a list's content growing with its items, a label
// fitting its text), every late update.
#include "engine/Component.h"

namespace engine::ui {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };  // MinSize acts as preferred
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void apply(int axis);
  void lateUpdate() override;
};

}  // namespace engine::ui
