/*
 * Gives each drag to an inner or an outer scroll view and forwards its begin, move and end there.
 * Start looks the views up, and OnBeginDrag settles isSelf for the whole drag; the later events
 * only read it, through scroller and outerList, so the target stays the same until the next drag
 * begins.
 */
#include "ui/lists/drag_hand_over.h"

#include "engine/canvas/controls/scroll_rect.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

/// The first finger's movement in this frame, or else the pointer's.
Vector2 Movement(const PointerEventData& data) {
  for (const Pointer& pointer : Input::current().pointers()) {
    if (!pointer.isMouse()) return pointer.delta;
  }
  return data.delta;
}

}  // namespace

void ScrollRectEventSender::Describe(TypeBuilder<ScrollRectEventSender>& type) {
  type.NotExported()
      .Stored("parentNode", &ScrollRectEventSender::parentNode)
      .Stored("_mIsPageView", &ScrollRectEventSender::_mIsPageView)
      .Stored("isVertical", &ScrollRectEventSender::isVertical)
      .Stored("parentScrollVertical", &ScrollRectEventSender::parentScrollVertical)
      .Property("isSelf", &ScrollRectEventSender::isSelf);
}

void ScrollRectEventSender::Start() {
  _scrollRect = object().GetComponent<Scroller>();
  if (!parentNode) return;
  if (_mIsPageView) {
    parentNodePageview = parentNode->object().GetComponent<VirtualListView>();
    if (parentNodePageview) parentScrollVertical = parentNodePageview->vertical();
  } else {
    parentNodeScroll = parentNode->object().GetComponent<ScrollRect>();
    if (parentNodeScroll) parentScrollVertical = parentNodeScroll->vertical;
  }
}

void ScrollRectEventSender::OnBeginDrag(const PointerEventData& data) {
  const Vector2 movement = Movement(data);
  const float across = std::abs(movement.x), down = std::abs(movement.y);
  // A movement of (3, -8) gives across 3 and down 8: a vertical inner view keeps the drag, a
  // horizontal one gives it up. A tie, such as no movement at all, counts as not its own and goes
  // to the parent.
  isSelf = isVertical ? across < down : across > down;
  if (Scroller* view = scroller()) view->OnBeginDrag(data);
  if (VirtualListView* list = outerList()) list->HandOverBeginDrag(data);
  LetGo();
}

void ScrollRectEventSender::OnDrag(const PointerEventData& data) {
  // The inner view hears the drag by itself too, and may have begun it after this one.
  LetGo();
  if (Scroller* view = scroller()) view->OnDrag(data);
  if (VirtualListView* list = outerList()) list->HandOverDrag(data);
}

void ScrollRectEventSender::OnEndDrag(const PointerEventData& data) {
  if (Scroller* view = scroller()) view->OnEndDrag(data);
  if (VirtualListView* list = outerList()) list->HandOverEndDrag(data);
}

void ScrollRectEventSender::LetGo() const {
  // An outer virtual list makes scroller() null, which also differs from the inner view, so the
  // inner drag is cancelled in that case too.
  if (!isSelf && _scrollRect && _scrollRect != scroller()) _scrollRect->CancelDrag();
}

Scroller* ScrollRectEventSender::scroller() const {
  if (isSelf) return _scrollRect.get();
  return _mIsPageView ? nullptr : parentNodeScroll.get();
}

}  // namespace orbis
