#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace orbis {

/// Sets the children one after another. Each gets its least size, then its preferred size as far as there is room, then
/// its share of the rest.
class LineLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LineLayoutGroup>& type);

  float spacing() const { return m_Spacing; }
  void SetSpacing(float spacing) { ChangeLayout(m_Spacing, spacing); }
  /// While off, the children keep their own widths.
  bool childControlWidth() const { return m_ChildControlWidth; }
  void SetChildControlWidth(bool controls) { ChangeLayout(m_ChildControlWidth, controls); }
  bool childControlHeight() const { return m_ChildControlHeight; }
  void SetChildControlHeight(bool controls) { ChangeLayout(m_ChildControlHeight, controls); }
  /// Gives every child a share of the spare width.
  bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
  void SetChildForceExpandWidth(bool expands) { ChangeLayout(m_ChildForceExpandWidth, expands); }
  bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
  void SetChildForceExpandHeight(bool expands) { ChangeLayout(m_ChildForceExpandHeight, expands); }

  LayoutSize MeasureLayout(Axis axis) override;
  void ApplyLayout(Axis axis) override;

 protected:
  explicit LineLayoutGroup(Axis axis) : m_Axis(axis) {}

 private:
  bool Controls(Axis axis) const { return axis == kHorizontal ? m_ChildControlWidth : m_ChildControlHeight; }
  LayoutSize MeasureChild(const RectTransform& child, Axis axis) const;
  void PlaceAlong(const LayoutSize& total);

  Axis m_Axis;
  float m_Spacing = 0;
  bool m_ChildControlWidth = false;
  bool m_ChildControlHeight = false;
  bool m_ChildForceExpandWidth = false;
  bool m_ChildForceExpandHeight = false;
  /// Of each child, as last measured.
  std::vector<LayoutSize> m_Sizes;
};

/// A row, from the left.
class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  HorizontalLayoutGroup() : LineLayoutGroup(kHorizontal) {}
};

/// A column, from the top.
class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  VerticalLayoutGroup() : LineLayoutGroup(kVertical) {}
};

}  // namespace orbis
