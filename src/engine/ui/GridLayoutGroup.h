#pragma once
// Children in cells of cellSize, filled row by row (or column by column) from the upper left.
// The number of columns comes from the constraint, or from the group's width when flexible.
#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Axis { Horizontal, Vertical };
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Axis startAxis = Axis::Horizontal;  // Horizontal: fill a row before the next
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  float preferredSize(int axis) const override;
  void arrange(int axis) override;
  // Columns and rows for `n` children at the group's current width.
  void gridShape(int n, int& columns, int& rows) const;
};

}  // namespace engine::ui
