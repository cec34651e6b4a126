/*
 * Moves a content rectangle inside a view by drag, wheel, glide and spring. Pointer handlers set
 * the position at once, while LateUpdate lets the content coast when no drag holds it, or measures
 * the drag's speed for a later glide, and then hands over to AfterMotion. All of them rely on the
 * view and content boxes that UpdateBounds stores, so these must be fresh before CalculateOffset
 * is asked how far the content is out of place.
 */
#include "engine/canvas/controls/scroller.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/scene/frame_clock.h"

namespace orbis {
namespace {

/// A smaller offset is rounding, and would keep the spring and the canvas busy for ever.
constexpr float kAtRest = 0.001f;

/// How far content that is pulled beyond its edge gives: less and less, and never a whole view.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // For a view of 100, a pull of 100 gives 100 * (1 - 1 / 1.55), about 35; the sign follows the
  // pull.
  return std::copysign((1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize, overStretching);
}

}  // namespace

void Scroller::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  const Vector2 current = content->anchoredPosition();
  position = {horizontal ? position.x : current.x, vertical ? position.y : current.y};
  if (position == current) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

// Moves the content without it counting as motion: the drag's start and the last position move
// along, so neither the next drag event nor the speed in LateUpdate sees a jump. Needs a content.
void Scroller::ShiftContent(Vector2 shift) {
  content->SetAnchoredPosition(content->anchoredPosition() + shift);
  m_DragStartPosition += shift;
  m_LastPosition += shift;
  UpdateBounds();
}

void Scroller::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.isLeft()) StopMovement();
}

void Scroller::OnBeginDrag(const PointerEventData& data) {
  const std::optional<Vector2> point = PointInView(data, DragOrigin(data));
  if (!point) return;
  UpdateBounds();
  // One pointer drags at a time. A later one that begins takes over, and events of the former are
  // then ignored.
  m_DragPointer = data.pointerId;
  m_DragStartPoint = *point;
  m_DragStartPosition = content->anchoredPosition();
}

void Scroller::OnDrag(const PointerEventData& data) {
  const std::optional<Vector2> point = PointInView(data, data.position);
  if (!point || m_DragPointer != data.pointerId) return;
  UpdateBounds();
  // Measured from the drag's start rather than the last event, so the rubber band's give does not
  // add up.
  const Vector2 wanted = m_DragStartPosition + *point - m_DragStartPoint;
  const Vector2 offset = CalculateOffset(EdgeBounds(), wanted - content->anchoredPosition());
  const Vector3 size = m_ViewBounds.size();
  const Vector2 give(RubberDelta(offset.x, size.x), RubberDelta(offset.y, size.y));
  // The offset leads back to the edge, and Elastic leaves the give beyond it: pulled 100 too far
  // in a view of 100, the content stays about 35 out.
  SetContentAnchoredPosition(wanted + offset - (movementType == MovementType::Elastic ? give : Vector2()));
}

void Scroller::OnEndDrag(const PointerEventData& data) {
  if (m_DragPointer != data.pointerId) return;
  m_DragPointer.reset();
  AfterDrag();
}

void Scroller::OnScroll(const PointerEventData& data) {
  if (!isActive()) return;
  EnsureLayout();
  UpdateBounds();
  Vector2 step = Vector2(data.scrollDelta.x, -data.scrollDelta.y) * scrollSensitivity;
  // A view with one axis takes whichever way the wheel turned most.
  if (horizontal != vertical) step = Vector2(std::abs(step.x) > std::abs(step.y) ? step.x : step.y);
  // Only Clamped is cut at the edge here; Elastic may overshoot, and Coast springs it back.
  if (movementType == MovementType::Clamped) step += CalculateOffset(EdgeBounds(), step);
  SetContentAnchoredPosition(content->anchoredPosition() + step);
}

Bounds Scroller::BoundsOf(const RectTransform& rect) const {
  return RectTransformUtility::CalculateRelativeBounds(viewRect(), rect);
}

void Scroller::UpdateBounds() {
  const Rect& view = viewRect().rect();
  m_ViewBounds = Bounds::FromMinMax({view.min(), 0}, {view.max(), 0});
  m_ContentBounds = content ? BoundsOf(*content) : Bounds();
  if (!content) return;
  // Content smaller than the view gets a box of the view's size, grown away from its pivot. With
  // 60 in a view of 100 and a pivot at the top, the centre drops 20 and the extents gain 20, so
  // the top edge stays and the bottom goes down 40.
  const Vector2 lack = glm::max(view.size() - Vector2(m_ContentBounds.size()), 0.0f);
  m_ContentBounds.center -= Vector3(lack * (content->pivot() - 0.5f), 0);
  m_ContentBounds.extents += Vector3(lack / 2.0f, 0);
}

void Scroller::EnsureLayout() {
  // Runs once per enabling, as OnDisable clears the flag; rectangles measured before a layout
  // could be out of date.
  if (!std::exchange(m_LaidOut, true)) Canvas::ForceUpdateCanvases();
}

// The move that would close the gap between the box and the view once the box has moved by delta;
// zero when there is none.
Vector2 Scroller::CalculateOffset(const Bounds& box, Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Vector2 toMin = Vector2(m_ViewBounds.min() - box.min()) - delta;
  const Vector2 toMax = Vector2(m_ViewBounds.max() - box.max()) - delta;
  // A box smaller than the view goes to its left and top.
  if (horizontal) offset.x = toMin.x < 0 ? toMin.x : std::max(toMax.x, 0.0f);
  // With a view from 0 to 100, a box from -230 to 70 gives 30 up, and one from 20 to 320 gives 20
  // down.
  if (vertical) offset.y = toMax.y > 0 ? toMax.y : std::min(toMin.y, 0.0f);
  return {std::abs(offset.x) > kAtRest ? offset.x : 0, std::abs(offset.y) > kAtRest ? offset.y : 0};
}

void Scroller::OnDisable() {
  UIBehaviour::OnDisable();
  m_DragPointer.reset();
  m_LaidOut = false;
  StopMovement();
}

void Scroller::LateUpdate() {
  if (!content) return;
  EnsureLayout();
  UpdateBounds();
  const float seconds = Time().unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(RestingBounds());
  if (seconds > 0 && !isDragging()) Coast(offset, seconds);
  if (seconds > 0 && isDragging() && inertia) {
    // Blends in the newest speed, about a sixth of it at 60 frames a second, so one uneven frame
    // does not decide the glide. It needs the last position before Change below compares it.
    velocity = Lerp(velocity, (content->anchoredPosition() - m_LastPosition) / seconds, seconds * 10);
  }

  bool changed = Change(m_LastPosition, content->anchoredPosition());
  // Unlike ||, |= makes the call even when a change is already known.
  changed |= Change(m_LastViewBounds, m_ViewBounds);
  changed |= Change(m_LastContentBounds, m_ContentBounds);
  AfterMotion(offset, changed);
}

std::optional<Vector2> Scroller::PointInView(const PointerEventData& data, Vector2 screenPoint) const {
  if (!data.isLeft() || !isActive()) return std::nullopt;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), screenPoint,
                                                                  data.pressEventCamera().get());
}

void Scroller::Coast(Vector2 offset, float seconds) {
  const Vector2 start = content->anchoredPosition();
  Vector2 step;
  for (const Axis axis : {kHorizontal, kVertical}) {
    float& speed = velocity[axis];
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      // The spring starts from the speed that the drag or glide left, and updates it through the
      // reference.
      step[axis] = SmoothDamp(0.0f, offset[axis], speed, elasticity, seconds);
      continue;
    }
    // The rate is the part of the speed kept after one second, whatever the frame rate: 0.25 over
    // half a second halves it.
    speed *= inertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
    // Decay alone would only creep towards zero.
    if (std::abs(speed) < 1) speed = 0;
    step[axis] = speed * seconds;
  }
  if (movementType == MovementType::Clamped) {
    const Vector2 back = CalculateOffset(EdgeBounds(), step);
    step += back;
    // An axis that hit the edge loses its speed; the other glides on.
    velocity *= Vector2(back.x == 0, back.y == 0);
  }
  SetContentAnchoredPosition(start + step);
}

}  // namespace orbis
