/*
 * Places the children of a rectangle in a line, fits the rectangle's size to them and switches off
 * those outside a viewport. Awake falls back to the object's own rectangle when none is set;
 * Rebind then walks the children with a running offset, sets the size and ends with
 * CheckChildActive. The two axes differ in the sign of the offset, in how gaps count towards the
 * size and in what triggers a new layout.
 */
#include "ui/fitting/line_controls.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void RectTrasformControl::Describe(TypeBuilder<RectTrasformControl>& type) {
  type.Field("mRecalculateSize", &RectTrasformControl::mRecalculateSize)
      .Field("mSpaceValue", &RectTrasformControl::mSpaceValue)
      .Stored("mRectControl", &RectTrasformControl::mRectControl)
      .Field("mViewport", &RectTrasformControl::mViewport)
      .Field("mEnableMinSize", &RectTrasformControl::mEnableMinSize)
      .Field("mMinSize", &RectTrasformControl::mMinSize)
      .Property("rectControl", &RectTrasformControl::rectControl, &RectTrasformControl::SetRectControl)
      .Method("Rebind", &RectTrasformControl::Rebind)
      .Method("CheckChildActive", &RectTrasformControl::CheckChildActive)
      .Method("ClearChildren", &RectTrasformControl::ClearChildren);
}

bool RectTrasformControl::TakeOwnRectangle() {
  if (mRectControl) return false;
  mRectControl = RectTransform::Of(&transform());
  return true;
}

void RectTrasformControl::CheckChildActive() {
  if (!mViewport || !mRectControl) return;
  // Lower left against upper right across, lower left against upper left down.
  const int far = m_Axis == kHorizontal ? 2 : 1;
  // World corners bring viewport and child into one space although their parents differ. Taking
  // the smaller and the larger keeps the range in order even for a rectangle that is mirrored.
  const auto range = [&](const RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    return std::pair(std::min(corners[0][m_Axis], corners[far][m_Axis]),
                     std::max(corners[0][m_Axis], corners[far][m_Axis]));
  };
  const auto [viewMin, viewMax] = range(*mViewport);
  for (int index = 0; index < mRectControl->childCount(); ++index) {
    const RectTransform* child = RectTransform::Of(&mRectControl->GetChild(index));
    if (!child) continue;
    const auto [min, max] = range(*child);
    // With a viewport from 0 to 100, a child from 100 to 150 is switched on and one from 101 to
    // 150 is switched off.
    child->object().SetActive(min <= viewMax && max >= viewMin);
  }
}

// Widths 100 and 50 with a gap of 10 put the children at 0 and 110 and leave x at 170, so the
// width becomes 180. Whether a child is active is not asked, so one hidden by the viewport keeps
// its place in the line.
void HorizontalRectTrasformControl::Rebind() {
  if (!mRectControl) return;
  float x = 0;
  for (int index = 0; index < mRectControl->childCount(); ++index) {
    RectTransform* child = RectTransform::Of(&mRectControl->GetChild(index));
    if (!child) continue;
    child->SetAnchoredPosition({x, child->anchoredPosition().y});
    x += child->sizeDelta().x + mSpaceValue;
  }
  if (mRecalculateSize) {
    float width = x + mSpaceValue;
    if (mEnableMinSize) width = std::max(width, mMinSize);
    mRectControl->SetSizeDelta({width, mRectControl->sizeDelta().y});
  }
  // Comes last because the test reads world corners, which the moves above have just changed.
  if (mViewport) CheckChildActive();
}

void HorizontalRectTrasformControl::ClearChildren() {
  if (!mRectControl) return;
  for (int index = 0; index < mRectControl->childCount(); ++index) Destroy(&mRectControl->GetChild(index).object());
  Rebind();
}

void HorizontalRectTrasformControl::Awake() {
  TakeOwnRectangle();
  Rebind();
}

// The offset runs downwards, so y is negative: heights 100 and 50 with a gap of 10 put the
// children at 0 and -110 and leave y at -170. Adding one gap back and turning the sign gives a
// height of 160.
void VerticalRectTrasformControl::Rebind() {
  if (!mRectControl) return;
  float y = 0;
  for (int index = 0; index < mRectControl->childCount(); ++index) {
    RectTransform* child = RectTransform::Of(&mRectControl->GetChild(index));
    if (!child) continue;
    child->SetAnchoredPosition({child->anchoredPosition().x, y});
    y -= child->sizeDelta().y + mSpaceValue;
  }
  if (mRecalculateSize) {
    float height = -(y + mSpaceValue);
    if (mEnableMinSize) height = std::max(height, mMinSize);
    mRectControl->SetSizeDelta({mRectControl->sizeDelta().x, height});
  }
  if (mViewport) CheckChildActive();
}

void VerticalRectTrasformControl::ClearChildren() {
  if (!mRectControl) return;
  for (int index = 0; index < mRectControl->childCount(); ++index) Destroy(&mRectControl->GetChild(index).object());
  while (mRectControl->childCount() > 0) mRectControl->GetChild(0).SetParent(nullptr);
}

// The base setter goes first because Rebind reads the rectangle it stores. Being virtual, this
// also runs when the property "rectControl" is set through the base type.
void VerticalRectTrasformControl::SetRectControl(RectTransform* rect) {
  RectTrasformControl::SetRectControl(rect);
  Rebind();
}

// Unlike the horizontal control, it leaves a rectangle set beforehand as it is until Rebind is
// called.
void VerticalRectTrasformControl::Awake() {
  if (TakeOwnRectangle()) Rebind();
}

}  // namespace orbis
