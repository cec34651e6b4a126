#pragma once

#include "engine/canvas/controls/scroller.h"
#include "engine/canvas/virtual/virtual_list_view.h"

namespace orbis {

/// On an inner scroll view: each drag goes either to it or to the view of `parentNode`, by the way the finger first
/// moves, so that a list across another list scrolls the way it is swiped. A drag without a finger, from a mouse, is
/// judged by the pointer's own movement.
class ScrollRectEventSender : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  static void Describe(TypeBuilder<ScrollRectEventSender>& type);

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  Ref<Scroller> _scrollRect;
  Ref<Scroller> parentNodeScroll;
  /// The outer view when it is a virtual list, which passes the drag on to its scroll view.
  Ref<VirtualListView> parentNodePageview;
  bool parentScrollVertical = true;
  Ref<Transform> parentNode;
  bool _mIsPageView = false;
  bool isVertical = false;
  /// The drag belongs to the inner view.
  bool isSelf = false;

 protected:
  void Start() override;

 private:
  /// The view that the drag goes to when it is a scroll view; null for an outer virtual list.
  Scroller* scroller() const;
  VirtualListView* outerList() const { return isSelf || !_mIsPageView ? nullptr : parentNodePageview.get(); }
  /// Keeps the inner view still while the outer one has the drag.
  void LetGo() const;
};

}  // namespace orbis
