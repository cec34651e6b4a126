#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace orbis {

/// Sets the children in cells of one size, line by line.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  /// With `Flexible`, a line holds as many cells as fit.
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Describe(TypeBuilder<GridLayoutGroup>& type);

  Vector2 cellSize() const { return m_CellSize; }
  void SetCellSize(Vector2 size) { ChangeLayout(m_CellSize, size); }
  Vector2 spacing() const { return m_Spacing; }
  void SetSpacing(Vector2 spacing) { ChangeLayout(m_Spacing, spacing); }
  Corner startCorner() const { return m_StartCorner; }
  void SetStartCorner(Corner corner) { ChangeLayout(m_StartCorner, corner); }
  /// The way that a line runs.
  Axis startAxis() const { return m_StartAxis; }
  void SetStartAxis(Axis axis) { ChangeLayout(m_StartAxis, axis); }
  Constraint constraint() const { return m_Constraint; }
  void SetConstraint(Constraint constraint) { ChangeLayout(m_Constraint, constraint); }
  int constraintCount() const { return m_ConstraintCount; }
  void SetConstraintCount(int count) { ChangeLayout(m_ConstraintCount, std::max(count, 1)); }

  LayoutSize MeasureLayout(Axis axis) override;
  void ApplyLayout(Axis axis) override;

 private:
  int CellsThatFit(Axis axis) const;
  /// The columns and rows for that many children.
  Vector2Int CountCells(int children) const;
  float Length(Axis axis, int cells) const;

  Vector2 m_CellSize{100};
  Vector2 m_Spacing;
  Corner m_StartCorner = Corner::UpperLeft;
  Axis m_StartAxis = kHorizontal;
  Constraint m_Constraint = Constraint::Flexible;
  int m_ConstraintCount = 2;
};

}  // namespace orbis
