#pragma once
// Base of the groups that place their active children (those without
// LayoutElement::ignoreLayout). Children are anchored at the group's upper-left corner and
// positioned inside the padding. The group lays out again every late update, so the children's
// places always follow the child set, their sizes and the group's own size; rebuild() does it
// at once. Nested groups are driven by the outermost one.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Lays out this group and everything below it now.
  void rebuild();
  // Size the group wants along axis 0 (width) or 1 (height), padding included.
  virtual float preferredSize(int axis) const = 0;
  // Sizes and places the children along one axis.
  virtual void arrange(int axis) = 0;

  void lateUpdate() override;

 protected:
  std::vector<GameObject*> layoutChildren() const;
  // Fraction of the spare room before the children: 0 left/top, 1 right/bottom.
  float alignmentOn(int axis) const;
  float paddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
  float paddingTotal(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  }
  float ownSize(int axis) const;
  // Puts a child's near edge `pos` from the group's left (axis 0) or top (axis 1) edge, and
  // sets its size when `size` is not negative.
  static void setChildAlongAxis(GameObject& child, int axis, float pos, float size = -1);
  static float childSize(const GameObject& child, int axis);
};

}  // namespace engine::ui
