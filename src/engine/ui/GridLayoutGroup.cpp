/*
 * Places children in a grid of equal cells, one axis per arrange() call. gridShape() turns the
 * child count and the constraint into columns and rows, which both preferredSize() and arrange()
 * start from. In flexible mode that shape depends on the object's current size along the start
 * axis.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine::ui {

namespace {
// Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
int fitting(float room, float cell, float gap) {
  if (cell + gap <= 0) return 1;
  // n cells have only n - 1 gaps, hence the extra gap: room 100, cell 30, gap 5 gives 105 / 35 =
  // 3. The 0.001 keeps a float error from losing an exact fit.
  return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::gridShape(int n, int& columns, int& rows) const {
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = count;
      rows = ceilDiv(n, columns);
      return;
    case Constraint::FixedRowCount:
      rows = count;
      columns = ceilDiv(n, rows);
      return;
    case Constraint::Flexible:
      if (startAxis == Axis::Horizontal) {
        columns = fitting(ownSize(0) - paddingTotal(0), cellSize.x, spacing.x);
        rows = ceilDiv(n, columns);
      } else {
        rows = fitting(ownSize(1) - paddingTotal(1), cellSize.y, spacing.y);
        columns = ceilDiv(n, rows);
      }
      return;
  }
}

float GridLayoutGroup::preferredSize(int axis) const {
  const int n = static_cast<int>(layoutChildren().size());
  int columns = 0, rows = 0;
  gridShape(n, columns, rows);
  // The preferred width must not follow from the current width, so a near-square grid is assumed:
  // 10 children ask for 4 columns.
  if (axis == 0 && constraint == Constraint::Flexible && startAxis == Axis::Horizontal)
    columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  if (axis == 1 && constraint == Constraint::Flexible && startAxis == Axis::Vertical)
    rows = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  const int cells = axis == 0 ? columns : rows;
  const float cell = axis == 0 ? cellSize.x : cellSize.y;
  const float gap = axis == 0 ? spacing.x : spacing.y;
  return paddingTotal(axis) + cells * cell + std::max(0, cells - 1) * gap;
}

void GridLayoutGroup::arrange(int axis) {
  const auto kids = layoutChildren();
  const int n = static_cast<int>(kids.size());
  if (n == 0) return;
  int columns = 1, rows = 1;
  gridShape(n, columns, rows);
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  const bool byRow = startAxis == Axis::Horizontal;
  // Only occupied cells count for alignment: 3 children where 5 columns fit are aligned as a block
  // 3 wide.
  const int usedColumns = byRow ? std::min(columns, n) : ceilDiv(n, rows);
  const int usedRows = byRow ? ceilDiv(n, columns) : std::min(rows, n);
  const int used = axis == 0 ? usedColumns : usedRows;
  const float cell = axis == 0 ? cellSize.x : cellSize.y;
  const float gap = axis == 0 ? spacing.x : spacing.y;
  const float required = used * cell + (used - 1) * gap;
  // With 200 inside the padding and 170 required, an alignment fraction of 0.5 starts the block 15
  // past the padding.
  const float start =
      paddingStart(axis) + (ownSize(axis) - paddingTotal(axis) - required) * alignmentOn(axis);
  for (int i = 0; i < n; ++i) {
    // By row with 3 columns, child 5 lands in column 2, row 1.
    const int column = byRow ? i % columns : i / rows;
    const int row = byRow ? i / columns : i % rows;
    const int index = axis == 0 ? column : row;
    setChildAlongAxis(*kids[i], axis, start + index * (cell + gap), cell);
  }
}

}  // namespace engine::ui
