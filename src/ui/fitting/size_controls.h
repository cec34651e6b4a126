#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"

namespace orbis {

/// A child as it was recorded: its place from the top and its height.
struct ChildInfo {
  static void Describe(TypeBuilder<ChildInfo>& type);

  Ref<RectTransform> rect;
  float pos = 0;
  float size = 0;
};

/// Records a column of children once, and later moves them up or down to take up the change in the height of any of
/// them or their hiding, and resizes its own rectangle to match.
class SizeControl : public Component {
 public:
  static void Describe(TypeBuilder<SizeControl>& type);

  /// Orders the children from the top and keeps their places and heights and the own height.
  void Record();
  void Resize();

  float mSizeRecord = 0;
  std::vector<ChildInfo> mChildren;

 protected:
  /// Null on an object that has no rectangle, where there is nothing to record or resize.
  RectTransform* rect() const { return RectTransform::Of(&transform()); }
};

/// Its children are set on the template.
class HorizontalSizeControl : public SizeControl {};

/// Can take its children itself.
class VerticalSizeControl : public SizeControl {
 public:
  static void Describe(TypeBuilder<VerticalSizeControl>& type);

  /// Appends every child that has a rectangle; a second call appends them again.
  void CollectChildren();
};

}  // namespace orbis
