/*
 * Two components that steer sizing from opposite ends: one states wishes, the other applies the
 * combined wishes to its own rectangle. `LayoutRebuilder::Measure` merges what each component of
 * an object returns from `MeasureLayout`, and `ContentSizeFitter` uses that result when its turn
 * comes in a rebuild.
 */
#include "engine/canvas/layout/layout_element.h"

#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Stored("ignoreLayout", &LayoutElement::m_IgnoreLayout)
      .Stored("minWidth", &LayoutElement::m_MinWidth)
      .Stored("minHeight", &LayoutElement::m_MinHeight)
      .Stored("preferredWidth", &LayoutElement::m_PreferredWidth)
      .Stored("preferredHeight", &LayoutElement::m_PreferredHeight)
      .Stored("flexibleWidth", &LayoutElement::m_FlexibleWidth)
      .Stored("flexibleHeight", &LayoutElement::m_FlexibleHeight)
      .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
      .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
      .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
      .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
      .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
      .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
      .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight);
}

// Each value competes on its own, and a higher priority wins even with a smaller value. With only
// a preferred width of 80 set here, a component of priority 0 asking for 50 and 200 still supplies
// the minimum, giving 50 and 80.
LayoutSize LayoutElement::MeasureLayout(Axis axis) {
  if (axis == kHorizontal) return {m_MinWidth, m_PreferredWidth, m_FlexibleWidth};
  return {m_MinHeight, m_PreferredHeight, m_FlexibleHeight};
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Stored("horizontalFit", &ContentSizeFitter::m_HorizontalFit)
      .Stored("verticalFit", &ContentSizeFitter::m_VerticalFit)
      .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
      .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::ApplyLayout(Axis axis) {
  const FitMode mode = axis == kHorizontal ? m_HorizontalFit : m_VerticalFit;
  if (mode == FitMode::Unconstrained) return;
  // Measured afresh, since the rebuild finishes the width before it starts on the height, which
  // may depend on it. Where no component asks for anything the result is 0, and the rectangle
  // collapses along this axis.
  const LayoutSize size = LayoutRebuilder::Measure(rectTransform(), axis);
  rectTransform().SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? size.min : size.preferred);
}

}  // namespace orbis
