#pragma once

#include "engine/canvas/controls/scroll_rect.h"

// Small components around scroll views.
namespace orbis {

/// On a scroll view inside another: the first movement of each drag gives it to whichever view scrolls that way. The
/// other view stops scrolling along its axis until the next drag is decided.
class ScrollEventControl : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  static void Describe(TypeBuilder<ScrollEventControl>& type);

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  Ref<ScrollRect> selfNodeScroll;
  Ref<ScrollRect> parentNodeScroll;
  bool parentScrollVertical = true;
  bool selfScrollVertical = false;
  /// The drag belongs to the outer view.
  bool parentScrollEnable = false;
  bool parentScrollEnableCheck = false;

 protected:
  void Start() override;

 private:
  /// The outer view's axis wins the movement outright.
  bool OuterWins(Vector2 delta) const;
};

/// Holds a scroll view for scripts: the one on its object unless another is set.
class ScrollControl : public Component {
 public:
  static void Describe(TypeBuilder<ScrollControl>& type);

  Ref<ScrollRect> _scrollRect;

 protected:
  void Start() override;
};

/// Keeps the settings of a hand-made looping list for content; it does nothing by itself.
class ScrollLoopControl : public Component {
 public:
  static void Describe(TypeBuilder<ScrollLoopControl>& type);

  /// The one on its object, found on first use.
  ScrollRect* scrollRect();

  Ref<SceneObject> uiCellPrefab;
  Ref<RectTransform> contentRect;
  float spacing = 5;
  Vector2 layoutSize;
  Vector2 cellSize;
  int displayContentCount = 0;
  std::vector<Ref<SceneObject>> dataList;
  int indexOfList = 0;

 private:
  Ref<ScrollRect> _scrollRect;
};

/// A developer's check of moving a scroll view to an item: `Test` brings `TargetRect` to `test`'s place in two seconds.
class MoveToScrollTest : public Component {
 public:
  static void Describe(TypeBuilder<MoveToScrollTest>& type);

  void Test();

  Ref<ScrollRect> scroll;
  Ref<SceneObject> TargetRect;
  Ref<SceneObject> test;
};

}  // namespace orbis
