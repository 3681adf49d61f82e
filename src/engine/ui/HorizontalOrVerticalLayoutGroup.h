#pragma once
// A row or a column of children, `spacing` apart.
//
// childControlWidth/Height: the group sets the children's sizes from their preferred sizes
// (LayoutRebuilder::preferredSize); otherwise sizes are left alone. childForceExpandWidth/
// Height: children share the spare room along the row/column (their slots grow; controlled
// children grow with them), and controlled children fill the cross direction. Across the
// row/column a controlled child is never wider than the room inside the padding; along it,
// controlled children keep their preferred sizes even when they overflow.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  float preferredSize(int axis) const override;
  void arrange(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Sizes {
    float preferred = 0;
    float flexible = 0;
  };
  Sizes sizesOf(const GameObject& child, int axis) const;
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool expands(int axis) const {
    return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  }
  bool vertical_;
};

}  // namespace engine::ui
