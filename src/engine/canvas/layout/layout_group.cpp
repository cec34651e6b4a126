/*
 * Gives layout groups their shared groundwork: which children take part, where a block of a given
 * length starts, and how a child is put in place. Callers collect first and then go by index
 * through `children()`, which stays as it was until the next collection.
 */
#include "engine/canvas/layout/layout_group.h"

#include "engine/canvas/layout/layout_element.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Stored("padding", &LayoutGroup::m_Padding)
      .Stored("childAlignment", &LayoutGroup::m_ChildAlignment)
      .Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
      .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
}

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
  m_Children.clear();
  for (Transform* each : transform().children()) {
    RectTransform* child = RectTransform::Of(each);
    if (!child || !child->object().activeInHierarchy()) continue;
    const auto* element = FindBehaviour<LayoutElement>(*child);
    if (!element || !element->ignoreLayout()) m_Children.push_back(child);
  }
  return m_Children;
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
  const Vector2 anchor = AnchorPivot(m_ChildAlignment);
  // The anchor's y counts from the bottom while places count from the top, so a y of 1 leaves no
  // room before the children.
  return axis == kHorizontal ? anchor.x : 1 - anchor.y;
}

float LayoutGroup::StartOf(Axis axis, float length) const {
  // With 300 units inside, a length of 200, a left padding of 10 and centred alignment, this gives
  // 10 + 50 = 60. A length beyond the room makes the spare part negative, so centred content
  // sticks out on both sides.
  return (axis == kHorizontal ? m_Padding.x : m_Padding.w) + (InnerSize(axis) - length) * AlignmentAlong(axis);
}

void LayoutGroup::Put(RectTransform& child, Axis axis, float start, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == kHorizontal ? RectEdge::Left : RectEdge::Top, start, size);
}

}  // namespace orbis
