#pragma once

#include "engine/canvas/rect_transform.h"

namespace orbis {

/// Lays the children of a rectangle out along one axis with a gap between them, sizes the rectangle to fit them, and
/// can hide the children that lie outside a viewport. Templates call its operations from their event lists.
class RectTrasformControl : public Component {
 public:
  static void Describe(TypeBuilder<RectTrasformControl>& type);

  virtual void Rebind() = 0;
  /// Shows exactly the children whose range on the axis meets the viewport's; ranges that only touch meet.
  void CheckChildActive();
  virtual void ClearChildren() = 0;

  RectTransform* rectControl() const { return mRectControl.get(); }
  virtual void SetRectControl(RectTransform* rect) { mRectControl = rect; }

  bool mRecalculateSize = true;
  float mSpaceValue = 0;
  Ref<RectTransform> mRectControl;
  Ref<RectTransform> mViewport;
  bool mEnableMinSize = false;
  float mMinSize = 0;

 protected:
  explicit RectTrasformControl(Axis axis) : m_Axis(axis) {}
  /// The own rectangle when none is set; answers whether it was unset.
  bool TakeOwnRectangle();

 private:
  Axis m_Axis;
};

/// Children side by side from the left. Its width counts a gap before, between and after them.
class HorizontalRectTrasformControl : public RectTrasformControl {
 public:
  HorizontalRectTrasformControl() : RectTrasformControl(kHorizontal) {}

  void Rebind() override;
  /// Destroyed children stay until the frame ends, so the layout that follows still counts them.
  void ClearChildren() override;

 private:
  void Awake() override;
};

/// Children one below the other from the top. Its height counts the gaps between them only.
class VerticalRectTrasformControl : public RectTrasformControl {
 public:
  VerticalRectTrasformControl() : RectTrasformControl(kVertical) {}

  void Rebind() override;
  /// Destroys and detaches every child, and lays nothing out.
  void ClearChildren() override;
  void SetRectControl(RectTransform* rect) override;

 private:
  void Awake() override;
};

}  // namespace orbis
