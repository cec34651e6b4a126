/*
 * Derives a rectangle and a local position from five stored values: two anchors, the pivot, the
 * anchored position and the size delta. The setters write these and end in Refresh, which
 * recomputes both results and, if the rectangle differs, goes down into the child rectangles
 * before it tells the behaviours. A position set on the transform itself takes the opposite way
 * and rewrites the anchored position. The rectangle is thus a cache that is stale until Refresh
 * has run.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

// Only the five inputs are stored. `m_Rect` follows from them, hence the Refresh after reading.
void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Stored("anchorMin", &RectTransform::m_AnchorMin)
      .Stored("anchorMax", &RectTransform::m_AnchorMax)
      .Stored("pivot", &RectTransform::m_Pivot)
      .Stored("anchoredPosition", &RectTransform::m_AnchoredPosition)
      .Stored("sizeDelta", &RectTransform::m_SizeDelta)
      .AfterRead(&RectTransform::Refresh)
      .Property("rect", &RectTransform::rect)
      .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("anchoredPosition3D", &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
      .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
      .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax)
      .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
      .Method("SetInsetAndSizeFromParentEdge", &RectTransform::SetInsetAndSizeFromParentEdge)
      .Method("Stretch", &RectTransform::Stretch)
      .Method("GetLocalCorners", &RectTransform::GetLocalCorners)
      .Method("GetWorldCorners", &RectTransform::GetWorldCorners);
}

RectTransform& RectTransform::Create(std::string name, Transform* parent, Vector2 size) {
  auto& created = SceneObject::Create(std::move(name), parent).AddComponent<RectTransform>();
  if (parent) created.object().SetLayer(parent->object().layer());
  // Both anchors start at the parent's centre, so a size of (100, 60) puts the corners at (-50,
  // -30) and (50, 30) from there.
  created.SetOffsets(-size / 2.0f, size / 2.0f);
  return created;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  m_AnchorMin = min;
  m_AnchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
  // The anchored position stays, so the rectangle moves: with both anchors at one point and a
  // width of 100, going from pivot 0.5 to 0 shifts it 50 to the right.
  m_Pivot = pivot;
  Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  m_AnchoredPosition = position;
  Refresh();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  // The depth goes in first because Refresh keeps the z it finds; x and y are then overwritten
  // from the anchors.
  StoreLocalPosition({Vector2(localPosition()), position.z});
  SetAnchoredPosition(position);
}

void RectTransform::SetSizeDelta(Vector2 size) {
  m_SizeDelta = size;
  Refresh();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  m_SizeDelta = max - min;
  // Solves `offsetMin` for the position, so the size delta must be set before this line.
  SetAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  // The anchors already span part of the size. With a parent 200 wide and anchors at 0.25 and
  // 0.75, a size of 120 leaves a delta of 20.
  m_SizeDelta[axis] = size - ParentRect().size()[axis] * (m_AnchorMax - m_AnchorMin)[axis];
  Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  const Axis axis = edge == RectEdge::Left || edge == RectEdge::Right ? kHorizontal : kVertical;
  const bool fromFarEdge = edge == RectEdge::Right || edge == RectEdge::Top;
  m_AnchorMin[axis] = m_AnchorMax[axis] = fromFarEdge ? 1 : 0;
  m_SizeDelta[axis] = size;
  // Measured from the chosen edge to the pivot. For the right edge, inset 10, size 50 and pivot
  // 0.5 this is -35, which puts the right side at -10.
  m_AnchoredPosition[axis] = (fromFarEdge ? -inset - size : inset) + size * m_Pivot[axis];
  Refresh();
}

void RectTransform::Stretch() {
  m_AnchoredPosition = m_SizeDelta = {};
  SetAnchors(Vector2(0), Vector2(1));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  return {{{m_Rect.min(), 0}, {m_Rect.x, m_Rect.yMax(), 0}, {m_Rect.max(), 0}, {m_Rect.xMax(), m_Rect.y, 0}}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

void RectTransform::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void RectTransform::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void RectTransform::OnTransformChildrenChanged() {
  Canvas::MarkOrderDirty(*this);
  LayoutRebuilder::MarkLayoutForRebuild(*this);
}

// The inverse of the position step in Refresh, so that a later Refresh keeps a position that was
// set directly.
void RectTransform::OnLocalPositionSet() { m_AnchoredPosition = Vector2(localPosition()) - AnchorPoint(); }

void RectTransform::OnWorldChanged() {
  for (UIBehaviour* behaviour : m_Behaviours) behaviour->OnMoved();
}

Rect RectTransform::ParentRect() const {
  const RectTransform* above = Of(parent());
  // Under a plain transform or none, the rectangle is empty: both anchors fall on the origin and
  // the size is the size delta alone.
  return above ? above->m_Rect : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
  const Rect above = ParentRect();
  // The pivot's share of the way between the anchors. For a parent from -100 to 100, anchors 0.25
  // and 0.75 and pivot 0, this gives -50.
  return above.min() + above.size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::Refresh() {
  StoreLocalPosition({AnchorPoint() + m_AnchoredPosition, localPosition().z});
  const Vector2 size = ParentRect().size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
  const Rect rect{-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
  // The children depend on this rectangle, not on the position, so a mere move ends here.
  if (std::exchange(m_Rect, rect) == rect) return;

  // Descendants come first, so that the behaviours of this object find them already up to date.
  for (Transform* child : children()) {
    if (RectTransform* below = Of(child)) below->Refresh();
  }
  for (UIBehaviour* behaviour : m_Behaviours) behaviour->OnRectTransformDimensionsChange();
  if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*this);
}

}  // namespace orbis
