/*
 * Expresses the scroll state as a fraction per axis and ties it to two optional scrollbars. The
 * link runs both ways: a bar's change event scrolls the content through ScrollTo, and AfterMotion,
 * called from the base's LateUpdate, writes size and position back to the bars. Both directions
 * measure the boxes that UpdateBounds refreshes.
 */
#include "engine/canvas/controls/scroll_rect.h"

#include "engine/canvas/canvas.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
  type.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Field("onEndDrag", &ScrollRect::onEndDrag)
      .Property("velocity", &ScrollRect::velocity)
      .Property("normalizedPosition", &ScrollRect::normalizedPosition, &ScrollRect::SetNormalizedPosition)
      .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                &ScrollRect::SetHorizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                &ScrollRect::SetVerticalNormalizedPosition)
      .Method("StopMovement", &ScrollRect::StopMovement)
      .Method("DONormalizedPos", &ScrollRect::DONormalizedPos);
}

Vector2 ScrollRect::normalizedPosition() {
  UpdateBounds();
  Vector2 position;
  for (const Axis axis : {kHorizontal, kVertical}) {
    const float hidden = (contentBounds().size() - viewBounds().size())[axis];
    const float passed = (viewBounds().min() - contentBounds().min())[axis];
    // With a content of 300 in a view of 100 that starts 50 above the content's lower edge, this
    // is 50 / 200 = 0.25. Content that fits has nothing to divide by and reads as 0 or 1.
    position[axis] = hidden > 0.01f ? passed / hidden : passed > 0.01f;
  }
  return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  ScrollTo(kHorizontal, position.x);
  ScrollTo(kVertical, position.y);
}

TweenHandle ScrollRect::DONormalizedPos(Vector2 end, float duration) {
  return TweenProperty(*this, &ScrollRect::normalizedPosition, &ScrollRect::SetNormalizedPosition, end, duration);
}

void ScrollRect::AfterMotion(Vector2 offset, bool changed) {
  // The bars are served in every call, changed or not, which also picks up a bar that was swapped,
  // and before the event, so that listeners find them current.
  UpdateScrollbar(kHorizontal, horizontalScrollbar, offset.x);
  UpdateScrollbar(kVertical, verticalScrollbar, offset.y);
  if (changed) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollTo(Axis axis, float position) {
  if (!content || !std::isfinite(position)) return;
  // Scripts fill a list and scroll to its end in one go.
  Canvas::ForceUpdateCanvases();
  UpdateBounds();
  const float hidden = (contentBounds().size() - viewBounds().size())[axis];
  Vector2 shift;
  // What is passed now less what should be: 50 passed of 200 hidden and a position of 1 give -150,
  // which brings the content's top down to the view's. Positions outside 0 to 1 are not clamped.
  shift[axis] = (viewBounds().min() - contentBounds().min())[axis] - position * hidden;
  // A glide still under way would carry the content off the requested place.
  velocity[axis] = 0;
  content->SetAnchoredPosition(content->anchoredPosition() + shift);
}

void ScrollRect::UpdateScrollbar(Axis axis, const Ref<Scrollbar>& bar, float offset) {
  // Subscribes only when the bar differs from the linked one; the old bar is released first, or it
  // would go on scrolling this view.
  if (BarLink& link = m_Links[axis]; link.bar != bar) {
    if (link.bar) link.bar->onValueChanged.Unsubscribe(link.listener);
    link.bar = bar;
    if (bar) link.listener = bar->onValueChanged.Subscribe(*this, [this, axis](float value) { ScrollTo(axis, value); });
  }
  if (!bar) return;
  const float length = contentBounds().size()[axis];
  // The share of the content in view, less what is pulled past an edge: 100 of 400 gives 0.25, and
  // 0.2 when pulled 20 too far.
  bar->SetSize(length > 0 ? (viewBounds().size()[axis] - std::abs(offset)) / length : 1);
  // A notification would come back through ScrollTo and stop the motion.
  bar->SetValueWithoutNotify(normalizedPosition()[axis]);
}

}  // namespace orbis
