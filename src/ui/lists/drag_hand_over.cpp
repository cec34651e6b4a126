#include "ui/lists/drag_hand_over.h"

#include "engine/canvas/controls/scroll_rect.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

/// A scrolling view on the object that is not a plain scroll view: the outer list view.
Scroller* FindListView(const SceneObject& object) {
  for (Component* component : object.components()) {
    auto* view = dynamic_cast<Scroller*>(component);
    if (view && !dynamic_cast<ScrollRect*>(view)) return view;
  }
  return nullptr;
}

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
    parentNodePageview = FindListView(parentNode->object());
  } else {
    parentNodeScroll = parentNode->object().GetComponent<ScrollRect>();
  }
  if (const Scroller* outer = _mIsPageView ? parentNodePageview.get() : parentNodeScroll.get()) {
    parentScrollVertical = outer->vertical;
  }
}

void ScrollRectEventSender::OnBeginDrag(const PointerEventData& data) {
  const Vector2 movement = Movement(data);
  const float across = std::abs(movement.x), down = std::abs(movement.y);
  isSelf = isVertical ? across < down : across > down;
  if (Scroller* view = receiver()) view->OnBeginDrag(data);
  LetGo();
}

void ScrollRectEventSender::OnDrag(const PointerEventData& data) {
  // The inner view hears the drag by itself too, and may have begun it after this one.
  LetGo();
  if (Scroller* view = receiver()) view->OnDrag(data);
}

void ScrollRectEventSender::OnEndDrag(const PointerEventData& data) {
  if (Scroller* view = receiver()) view->OnEndDrag(data);
}

void ScrollRectEventSender::LetGo() const {
  if (!isSelf && _scrollRect && _scrollRect != receiver()) _scrollRect->CancelDrag();
}

Scroller* ScrollRectEventSender::receiver() const {
  if (isSelf) return _scrollRect.get();
  return _mIsPageView ? parentNodePageview.get() : parentNodeScroll.get();
}

}  // namespace orbis
