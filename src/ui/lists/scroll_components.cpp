/*
 * Handles drags on a scroll view nested in another, and gives scripts and content simple holders
 * for scroll views. `ScrollEventControl` finds both views in `Start`, passes the start of a drag
 * to the outer one, decides the owner on the first movement and forwards later movements
 * accordingly. The other components look up a view or start a single move.
 */
#include "ui/lists/scroll_components.h"

#include "engine/reflect/type_builder.h"
#include "ui/tools/game_tools.h"

namespace orbis {

void ScrollEventControl::Describe(TypeBuilder<ScrollEventControl>& type) {
  type.Field("parentScrollVertical", &ScrollEventControl::parentScrollVertical)
      .Field("selfScrollVertical", &ScrollEventControl::selfScrollVertical)
      .Property("selfNodeScroll", &ScrollEventControl::selfNodeScroll)
      .Property("parentNodeScroll", &ScrollEventControl::parentNodeScroll)
      .Property("parentScrollEnable", &ScrollEventControl::parentScrollEnable);
}

void ScrollEventControl::Start() {
  // The search starts at the parent, so the object's own scroll view is not taken for the outer
  // one. Without an outer view, the drag handlers do nothing.
  Transform* parent = transform().parent();
  parentNodeScroll = parent ? parent->object().GetComponentInParent<ScrollRect>(true) : nullptr;
  if (parentNodeScroll) parentScrollVertical = parentNodeScroll->vertical;
  selfNodeScroll = object().GetComponent<ScrollRect>();
  if (selfNodeScroll) selfScrollVertical = selfNodeScroll->vertical;
}

void ScrollEventControl::OnBeginDrag(const PointerEventData& data) {
  if (!parentNodeScroll) return;
  // The outer view hears of the start before the owner is known, since the direction only shows
  // with the first `OnDrag`. Clearing the mark makes that movement decide.
  parentScrollEnableCheck = false;
  parentNodeScroll->OnBeginDrag(data);
}

void ScrollEventControl::OnDrag(const PointerEventData& data) {
  if (!parentNodeScroll) return;
  // The exchange lets only the first movement of a drag decide. With a vertical outer view, a
  // movement of (3, -8) gives it the drag and closes the inner view's axis; (8, 3) does the
  // reverse.
  if (!std::exchange(parentScrollEnableCheck, true)) {
    parentScrollEnable = OuterWins(data.delta);
    (parentScrollVertical ? parentNodeScroll->vertical : parentNodeScroll->horizontal) = parentScrollEnable;
    if (selfNodeScroll)
      (selfScrollVertical ? selfNodeScroll->vertical : selfNodeScroll->horizontal) = !parentScrollEnable;
  }
  // Even in a drag that the outer view owns, movements that run mostly across its axis are held
  // back from it.
  if (parentScrollEnable && OuterWins(data.delta)) parentNodeScroll->OnDrag(data);
}

void ScrollEventControl::OnEndDrag(const PointerEventData& data) {
  // The outer view's axis is opened again whoever owned the drag; the inner view's axis keeps its
  // setting until the next decision.
  if (!parentNodeScroll) return;
  (parentScrollVertical ? parentNodeScroll->vertical : parentNodeScroll->horizontal) = true;
  parentNodeScroll->OnEndDrag(data);
}

// A tie goes to the inner view: with equal parts, such as (5, 5), the answer is false.
bool ScrollEventControl::OuterWins(Vector2 delta) const {
  return parentScrollVertical ? std::abs(delta.y) > std::abs(delta.x) : std::abs(delta.x) > std::abs(delta.y);
}

void ScrollControl::Describe(TypeBuilder<ScrollControl>& type) {
  type.Stored("_scrollRect", &ScrollControl::_scrollRect).Property("scrollRect", &ScrollControl::_scrollRect);
}

void ScrollControl::Start() {
  // A view that was set beforehand is kept.
  if (!_scrollRect) _scrollRect = object().GetComponent<ScrollRect>();
}

void ScrollLoopControl::Describe(TypeBuilder<ScrollLoopControl>& type) {
  type.Stored("uiCellPrefab", &ScrollLoopControl::uiCellPrefab)
      .Stored("contentRect", &ScrollLoopControl::contentRect)
      .Stored("spacing", &ScrollLoopControl::spacing)
      .Stored("layoutSize", &ScrollLoopControl::layoutSize)
      .Stored("cellSize", &ScrollLoopControl::cellSize)
      .Stored("displayContentCount", &ScrollLoopControl::displayContentCount)
      .Stored("dataList", &ScrollLoopControl::dataList)
      .Stored("indexOfList", &ScrollLoopControl::indexOfList)
      .Property("scrollRect", &ScrollLoopControl::scrollRect);
}

ScrollRect* ScrollLoopControl::scrollRect() {
  if (!_scrollRect) _scrollRect = object().GetComponent<ScrollRect>();
  return _scrollRect.get();
}

void MoveToScrollTest::Describe(TypeBuilder<MoveToScrollTest>& type) {
  type.Stored("scroll", &MoveToScrollTest::scroll)
      .Stored("TargetRect", &MoveToScrollTest::TargetRect)
      .Stored("test", &MoveToScrollTest::test)
      .Method("Test", &MoveToScrollTest::Test);
}

void MoveToScrollTest::Test() {
  if (!scroll || !TargetRect || !test) throw Error("{} needs a scroll view, a target and a place", name());
  // The place is the local position of `test`, not a world position.
  GameTools::MoveScrollToItem(*scroll, TargetRect->transform(), test->transform().localPosition(), 2);
}

}  // namespace orbis
