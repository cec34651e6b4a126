/*
 * Lays children out in one row or column. `MeasureLayout` records each child's wishes in
 * `m_Sizes`, index for index with `children()`, and adds them up; `ApplyLayout` measures again and
 * then shares out the room along the line or fits each child across it. `m_Sizes` holds just the
 * axis measured last, so it must be refreshed before placing.
 */
#include "engine/canvas/layout/line_layout_group.h"

#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void LineLayoutGroup::Describe(TypeBuilder<LineLayoutGroup>& type) {
  type.Stored("spacing", &LineLayoutGroup::m_Spacing)
      .Stored("childControlWidth", &LineLayoutGroup::m_ChildControlWidth)
      .Stored("childControlHeight", &LineLayoutGroup::m_ChildControlHeight)
      .Stored("childForceExpandWidth", &LineLayoutGroup::m_ChildForceExpandWidth)
      .Stored("childForceExpandHeight", &LineLayoutGroup::m_ChildForceExpandHeight)
      .Property("spacing", &LineLayoutGroup::spacing, &LineLayoutGroup::SetSpacing)
      .Property("childControlWidth", &LineLayoutGroup::childControlWidth, &LineLayoutGroup::SetChildControlWidth)
      .Property("childControlHeight", &LineLayoutGroup::childControlHeight, &LineLayoutGroup::SetChildControlHeight)
      .Property("childForceExpandWidth", &LineLayoutGroup::childForceExpandWidth,
                &LineLayoutGroup::SetChildForceExpandWidth)
      .Property("childForceExpandHeight", &LineLayoutGroup::childForceExpandHeight,
                &LineLayoutGroup::SetChildForceExpandHeight);
}

LayoutSize LineLayoutGroup::MeasureChild(const RectTransform& child, Axis axis) const {
  const float own = child.rect().size()[axis];
  LayoutSize size = Controls(axis) ? LayoutRebuilder::Measure(child, axis) : LayoutSize{own, own, 0};
  if (axis == kHorizontal ? m_ChildForceExpandWidth : m_ChildForceExpandHeight) {
    // This holds for a child that keeps its own size too: its room grows, though the child does
    // not.
    size.flexible = std::max(size.flexible, 1.0f);
  }
  return size;
}

LayoutSize LineLayoutGroup::MeasureLayout(Axis axis) {
  const auto combine = [&](float& total, float value) {
    // Children of 50, 80 and 70 with gaps of 10 and a padding of 5 on each side come to 230 along
    // the line, but to 90 across it.
    total = axis == m_Axis ? total + value : std::max(total, value);
  };
  LayoutSize total{0, 0, 0};
  m_Sizes.clear();
  for (const RectTransform* child : CollectChildren()) {
    const LayoutSize& size = m_Sizes.emplace_back(MeasureChild(*child, axis));
    combine(total.min, size.min);
    combine(total.preferred, size.preferred);
    combine(total.flexible, size.flexible);
  }
  // The size is unsigned, so taking 1 from an empty list would wrap round to a huge count.
  const float gaps = axis == m_Axis && !m_Sizes.empty() ? m_Spacing * static_cast<float>(m_Sizes.size() - 1) : 0;
  return {total.min + gaps + PaddingAlong(axis), total.preferred + gaps + PaddingAlong(axis), total.flexible};
}

void LineLayoutGroup::ApplyLayout(Axis axis) {
  const LayoutSize total = MeasureLayout(axis);
  if (axis == m_Axis) return PlaceAlong(total);

  for (size_t index = 0; index < m_Sizes.size(); ++index) {
    const LayoutSize& wish = m_Sizes[index];
    // With 200 units inside, a child that prefers 120 gets 120, or all 200 if it is flexible. The
    // minimum is applied last and wins, even if the child then sticks out. An uncontrolled child
    // has equal minimum and preferred sizes, so it keeps its own.
    const float most = wish.flexible > 0 && Controls(axis) ? kInfinity : wish.preferred;
    const float size = std::max(std::min(InnerSize(axis), most), wish.min);
    Put(*children()[index], axis, StartOf(axis, size), size);
  }
}

void LineLayoutGroup::PlaceAlong(const LayoutSize& total) {
  // The full size, as the totals include the padding too.
  const float available = rectTransform().rect().size()[m_Axis];
  const float towardsPreferred = InverseLerp(total.min, total.preferred, available);
  const float spare = std::max(available - total.preferred, 0.0f);
  // With 260 available, 200 preferred and 3 shares in all, a share is worth 20, and a child with 2
  // shares gets 40 more.
  const float perShare = total.flexible > 0 ? spare / total.flexible : 0;

  // Flexible children use up the spare room, so the line starts at the padding. Otherwise the
  // length passed is short by the spare room, which alignment then divides: 60 spare units,
  // centred, move the start by 30.
  float start = StartOf(m_Axis, InnerSize(m_Axis) - (total.flexible > 0 ? 0 : spare));
  for (size_t index = 0; index < m_Sizes.size(); ++index) {
    const LayoutSize& wish = m_Sizes[index];
    // Halfway between the total minimum and the total preferred size, each child stands halfway
    // between its own two.
    const float room = Lerp(wish.min, wish.preferred, towardsPreferred) + wish.flexible * perShare;
    // A child that keeps its own size is aligned within the room that it gets.
    const float size = Controls(m_Axis) ? room : wish.preferred;
    Put(*children()[index], m_Axis, start + (room - size) * AlignmentAlong(m_Axis), size);
    start += room + m_Spacing;
  }
}

}  // namespace orbis
