/*
 * Places children in equal cells, filling one line after another from a chosen corner.
 * `CountCells` fixes the number along one axis, from the constraint or from the room there is, and
 * derives the other from the number of children. Measuring and placing both build on it, so a
 * flexible grid depends on the current size along its start axis.
 */
#include "engine/canvas/layout/grid_layout_group.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  type.Stored("cellSize", &GridLayoutGroup::m_CellSize)
      .Stored("spacing", &GridLayoutGroup::m_Spacing)
      .Stored("startCorner", &GridLayoutGroup::m_StartCorner)
      .Stored("startAxis", &GridLayoutGroup::m_StartAxis)
      .Stored("constraint", &GridLayoutGroup::m_Constraint)
      .Stored("constraintCount", &GridLayoutGroup::m_ConstraintCount)
      .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
      .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
      .Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner)
      .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis)
      .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint)
      .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
}

int GridLayoutGroup::CellsThatFit(Axis axis) const {
  const float step = m_CellSize[axis] + m_Spacing[axis];
  // Cells that take no room would fit without end; this also catches NaN.
  if (!(step > 0)) return std::numeric_limits<int>::max();
  // The last cell has no gap after it, so one spacing is added to the room: 320 units with cells
  // of 100 and gaps of 10 give 330 / 110 = 3. The small extra keeps rounding from losing a cell
  // that just fits, and the minimum of 1 keeps later divisions valid.
  return std::max(FloorToInt((InnerSize(axis) + m_Spacing[axis] + 0.001f) / step), 1);
}

Vector2Int GridLayoutGroup::CountCells(int children) const {
  const Axis given = m_Constraint == Constraint::Flexible           ? m_StartAxis
                     : m_Constraint == Constraint::FixedColumnCount ? kHorizontal
                                                                    : kVertical;
  Vector2Int counts;
  // The setter keeps the count at 1 or more, but the bare member is registered as well, so the
  // bound is applied again before the division.
  counts[given] = m_Constraint == Constraint::Flexible ? CellsThatFit(given) : std::max(m_ConstraintCount, 1);
  // Rounds up without overflowing when the divisor is the largest int: 7 children at 3 to a line
  // give 6 / 3 + 1 = 3 lines. No children would wrongly give 1.
  counts[1 - given] = children == 0 ? 0 : (children - 1) / counts[given] + 1;
  return counts;
}

float GridLayoutGroup::Length(Axis axis, int cells) const {
  return cells == 0 ? 0 : static_cast<float>(cells) * (m_CellSize[axis] + m_Spacing[axis]) - m_Spacing[axis];
}

LayoutSize GridLayoutGroup::MeasureLayout(Axis axis) {
  const int count = static_cast<int>(CollectChildren().size());
  if (m_Constraint == Constraint::Flexible && axis == m_StartAxis) {
    // Asks for one cell at least and prefers a roughly square grid: 10 children prefer 4 cells
    // along the line.
    return {PaddingAlong(axis) + Length(axis, 1), PaddingAlong(axis) + Length(axis, CeilToInt(std::sqrt(count)))};
  }
  const float length = PaddingAlong(axis) + Length(axis, CountCells(count)[axis]);
  return {length, length};
}

void GridLayoutGroup::ApplyLayout(Axis axis) {
  const int count = static_cast<int>(CollectChildren().size());
  if (count == 0) return;
  // A line may have room for more cells than there are children; aligning by the unused ones would
  // shift the block.
  const int perLine = std::min(CountCells(count)[m_StartAxis], count);
  // Where the lines run down, the columns are known only once the height is; so that pass places both axes.
  for (const Axis placed : {kHorizontal, axis}) {
    const int cells = placed == m_StartAxis ? perLine : (count - 1) / perLine + 1;
    // Relies on the order of `Corner`: bit 0 means right and bit 1 means lower. `LowerLeft` is 2,
    // so only the vertical places are reversed.
    const bool reversed = (static_cast<int>(m_StartCorner) >> placed & 1) != 0;
    const float start = StartOf(placed, Length(placed, cells));
    for (int index = 0; index < count; ++index) {
      const int cell = placed == m_StartAxis ? index % perLine : index / perLine;
      const auto place = static_cast<float>(reversed ? cells - 1 - cell : cell);
      Put(*children()[index], placed, start + place * (m_CellSize[placed] + m_Spacing[placed]), m_CellSize[placed]);
    }
    if (axis == kHorizontal) break;
  }
}

}  // namespace orbis
