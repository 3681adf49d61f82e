#pragma once
// Overrides what a layout group or size fitter reads from an element. Negative: not set.
#include "engine/Component.h"

namespace engine::ui {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;  // the parent's group leaves this child alone
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;  // share of the spare room, when the group controls the size
  float flexibleHeight = -1;
};

}  // namespace engine::ui
