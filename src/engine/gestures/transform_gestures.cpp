/*
 * Turns pointer movement into translation, rotation and scale deltas and raises the gesture's
 * events from them. Each update measures the wanted kinds, derives the mask from the deltas that
 * left their neutral values, then changes state, tells the listeners and resets the deltas.
 * `Translation` and `Pin` let a derived class decide what a movement is worth and what a single
 * finger turns against.
 */
#include "engine/gestures/transform_gestures.h"

#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

Stroke StrokeOf(const Pointer& pointer) { return {pointer.position - pointer.delta, pointer.position}; }

}  // namespace

void TransformGestureBase::Describe(TypeBuilder<TransformGestureBase>& type) {
  type.Field("types", &TransformGestureBase::types)
      .Field("screenThreshold", &TransformGestureBase::screenThreshold)
      .Property("transformMask", &TransformGestureBase::transformMask)
      .Property("deltaPosition", &TransformGestureBase::deltaPosition)
      .Property("deltaRotation", &TransformGestureBase::deltaRotation)
      .Property("deltaScale", &TransformGestureBase::deltaScale)
      .Property("rotationAxis", &TransformGestureBase::rotationAxis)
      .Field("transformStarted", &TransformGestureBase::transformStarted)
      .Field("transformed", &TransformGestureBase::transformed)
      .Field("transformCompleted", &TransformGestureBase::transformCompleted);
}

Vector3 TransformGestureBase::rotationAxis() const { return camera() ? camera()->transform().forward() : kForward; }

Vector3 TransformGestureBase::targetPosition() const { return m_TargetPosition.value_or(transform().position()); }

void TransformGestureBase::OnFirstPointer() {
  m_Move = {};
  m_Turn = {};
  m_Spread = {};
  m_TargetPosition.reset();
}

void TransformGestureBase::OnPointersUpdated() {
  if (types & kTranslation) MeasureMove();
  const Stroke first = StrokeOf(activePointers().front());
  // Turn and spread come from the first two pointers; further ones count just towards the move. A
  // pin acts as a second finger that stays still.
  if (pointerCount() > 1) {
    MeasureTurnAndSpread(first, StrokeOf(activePointers()[1]));
  } else if (const std::optional<Vector2> pin = Pin()) {
    MeasureTurnAndSpread({*pin, *pin}, first);
  }
  m_Mask = (m_DeltaPosition != Vector3() ? kTranslation : 0) | (m_DeltaRotation != 0 ? kRotation : 0) |
           (m_DeltaScale != 1 ? kScaling : 0);
  if (m_Mask == 0) return;

  // The first change raises `transformStarted` and then `transformed` with the same deltas.
  // `inProgress` is asked again in between because a listener may have ended the gesture.
  if (!inProgress() && SetState(GestureState::Began)) transformStarted.Invoke(*this);
  if (inProgress() && SetState(GestureState::Changed)) transformed.Invoke(*this);
  m_Mask = 0;
  m_DeltaPosition = {};
  m_DeltaRotation = 0;
  m_DeltaScale = 1;
}

void TransformGestureBase::OnLastPointerReleased() {
  if (!inProgress()) {
    SetState(GestureState::Failed);
  } else if (SetState(GestureState::Ended)) {
    transformCompleted.Invoke(*this);
  }
}

void TransformGestureBase::MeasureMove() {
  Vector2 move;
  // The mean of the deltas: one finger moving 10 pixels beside a resting one gives 5.
  for (const Pointer& pointer : activePointers()) move += pointer.delta / static_cast<float>(pointerCount());
  move = m_Move.Pass(move, move, screenThreshold);
  if (!SamePoint(move, Vector2())) m_DeltaPosition = Translation(move);
}

void TransformGestureBase::MeasureTurnAndSpread(const Stroke& a, const Stroke& b) {
  const float span = glm::distance(a.to, b.to);
  if (types & kRotation) {
    const float turn = TurnBetween(a, b);
    // The arc length puts the turn into pixels for the threshold: 10 degrees across a span of 200
    // is about 35 pixels.
    m_DeltaRotation = m_Turn.Pass(turn, {glm::radians(turn) * span, 0}, screenThreshold);
  }
  if (types & kScaling) {
    const float growth = span - glm::distance(a.from, b.from);
    // No change is log 1 = 0, and exp 0 is exactly 1, which the mask's test relies on.
    m_DeltaScale = std::exp(m_Spread.Pass(std::log(SpreadBetween(a, b)), {growth, 0}, screenThreshold));
  }
}

Vector3 TransformGesture::Translation(Vector2 pixels) const {
  if (!camera()) return {pixels, 0};
  const Vector3 onScreen = camera()->WorldToScreenPoint(targetPosition());
  // Both points share the target's screen depth, so their difference is the movement at that
  // distance.
  return camera()->ScreenToWorldPoint(onScreen + Vector3(pixels, 0)) - camera()->ScreenToWorldPoint(onScreen);
}

std::optional<Vector2> PinnedTransformGesture::Pin() const {
  // Only on an overlay are world positions pixels already.
  const Ref<Camera> eye = camera() || object().GetComponent<RectTransform>() ? camera() : Camera::main();
  return eye ? eye->WorldToScreenPoint(targetPosition()) : targetPosition();
}

}  // namespace orbis
