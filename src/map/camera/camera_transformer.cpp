/*
 * Turns the states of one move gesture into a target pose and brings the scene camera there.
 * Possible starts Manual, Changed moves the target in Aim, and the gesture's end starts Automatic.
 * Without smoothing Aim sets the camera itself; with it Smooth, bound to the recognizer's
 * frameFinished, steps closer until GoIdle sets the rest. The mask carries the kinds of change
 * still pending from Aim to Smooth.
 */
#include "map/camera/camera_transformer.h"

#include "engine/gestures/touch_manager.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/transform.h"

namespace orbis {
namespace {

// As a dot of unit quaternions this is a turn of about 0.16 degrees.
constexpr float kSameRotationDot = 0.999999f;

// The dot is the cosine of half the angle, so 0.7071 gives 90 degrees. The cap at 1 keeps a
// rounding error from making acos return NaN.
float DegreesBetween(Quaternion a, Quaternion b) {
  return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

}  // namespace

void CameraTransformer::Describe(TypeBuilder<CameraTransformer>& type) {
  using Self = CameraTransformer;
  // The stored thresholds for position and scale are squares, while their properties are plain: a
  // stored 0.01 reads as 0.1. A stored smoothing factor of 1e-5 reads as 1.
  type.Stored("_moveGesture", &Self::m_MoveGesture)
      .Stored("_sceneCamera", &Self::m_SceneCamera)
      .Stored("enableSmoothing", &Self::EnableSmoothing)
      .Stored("smoothingFactor", &Self::m_SmoothingFactor)
      .Stored("positionThreshold", &Self::m_SqrPositionThreshold)
      .Stored("rotationThreshold", &Self::RotationThreshold)
      .Stored("scaleThreshold", &Self::m_SqrScaleThreshold)
      .Stored("allowChangingFromOutside", &Self::AllowChangingFromOutside)
      .Property("EnableSmoothing", &Self::EnableSmoothing)
      .Property("SmoothingFactor", &Self::SmoothingFactor, &Self::SetSmoothingFactor)
      .Property("PositionThreshold", &Self::PositionThreshold, &Self::SetPositionThreshold)
      .Property("RotationThreshold", &Self::RotationThreshold)
      .Property("ScaleThreshold", &Self::ScaleThreshold, &Self::SetScaleThreshold)
      .Property("AllowChangingFromOutside", &Self::AllowChangingFromOutside)
      .NotExported();
}

void CameraTransformer::OnEnable() {
  m_Bindings.Bind(*this, m_MoveGesture->stateChanged, [this](Gesture&) { OnStateChanged(*m_MoveGesture); });
  m_Bindings.Bind(*this, GestureRecognizer::current().frameFinished, [this] { Smooth(); });
  GoIdle();
}

void CameraTransformer::OnDisable() {
  m_Bindings.Clear();
  GoIdle();
}

void CameraTransformer::OnStateChanged(TransformGestureBase& gesture) {
  switch (gesture.state()) {
    case GestureState::Possible:
      return EnterManual();
    case GestureState::Changed:
      return Aim(gesture);
    case GestureState::Ended:
    case GestureState::Cancelled:
      return EnterAutomatic();
    case GestureState::Idle:
    case GestureState::Failed:
      if (gesture.previousState() == GestureState::Possible) EnterAutomatic();
      return;
    case GestureState::Began:
      return;
  }
}

void CameraTransformer::EnterManual() {
  m_State = TransformerState::Manual;
  m_LastPosition = m_TargetPosition = m_Camera->position();
  m_LastRotation = m_TargetRotation = m_Camera->rotation();
  m_TransformMask = 0;
}

void CameraTransformer::EnterAutomatic() {
  m_State = TransformerState::Automatic;
  if (!EnableSmoothing || m_TransformMask == 0) GoIdle();
}

void CameraTransformer::GoIdle() {
  // Smooth stops short of the target, within the thresholds, so leaving Automatic sets the exact
  // pose. From Manual, as when disabled in mid-gesture, the camera stays where it is.
  if (std::exchange(m_State, TransformerState::Idle) == TransformerState::Automatic && EnableSmoothing) {
    m_Camera->SetPosition(m_LastPosition = m_TargetPosition);
    m_Camera->SetRotation(m_LastRotation = m_TargetRotation);
  }
  m_TransformMask = 0;
}

void CameraTransformer::Aim(TransformGestureBase& gesture) {
  // Changed can arrive outside Manual, for example after enabling in mid-gesture; the targets must
  // then start from the present pose, not an old one.
  if (m_State != TransformerState::Manual) EnterManual();
  const int mask = gesture.transformMask();
  if (Vector3 zoomed; (mask & kScaling) && gesture.pointerCount() > 1 &&
                      m_SceneCamera->GetTargetScalePosition(gesture.deltaScale(), zoomed)) {
    m_TargetPosition = zoomed;
  }
  if (mask & kRotation) {
    m_TargetRotation = AngleAxis(gesture.deltaRotation(), gesture.rotationAxis()) * m_TargetRotation;
  }
  if ((mask & kTranslation) && gesture.pointerCount() == 1) {
    m_TargetPosition = m_SceneCamera->GetTargetMovePosition(gesture.deltaPosition());
  }
  m_TransformMask |= mask;
  gesture.OverrideTargetPosition(m_TargetPosition);
  if (EnableSmoothing) return;

  if (m_TransformMask & kRotation) m_Camera->SetRotation(m_TargetRotation);
  if (m_TransformMask & (kTranslation | kScaling)) m_Camera->SetPosition(m_TargetPosition);
  m_TransformMask = 0;
}

void CameraTransformer::Smooth() {
  if (m_State == TransformerState::Idle || !EnableSmoothing) return;
  // The power makes the pace independent of the frame rate: 1e-5 over 1/60 s leaves about 0.825 of
  // the way, a fraction of 0.175, and two such frames leave as much as one of 1/30 s.
  const float fraction = 1 - std::pow(m_SmoothingFactor, Time().unscaledDeltaTime());
  const bool automatic = m_State == TransformerState::Automatic;
  const bool zooming = (m_TransformMask & kScaling) && StepPosition(fraction);
  const bool turning = (m_TransformMask & kRotation) && StepRotation(fraction);
  // Once the fingers are up, a pan waits until zoom and turn are within their thresholds.
  if (automatic && (zooming || turning)) return;
  const bool panning = (m_TransformMask & kTranslation) && StepPosition(fraction);
  if (automatic && !panning) GoIdle();
}

bool CameraTransformer::StepPosition(float fraction) {
  const Vector3 position = m_Camera->position();
  for (int axis = 0; AllowChangingFromOutside && axis < 3; ++axis) {
    // An axis that differs from what the last step left was moved by someone else: if x was left
    // at 4 and is now 7, the target's x becomes 7, while y and z go on.
    if (!Approximately(position[axis], m_LastPosition[axis])) m_TargetPosition[axis] = position[axis];
  }
  m_Camera->SetPosition(Lerp(position, m_TargetPosition, fraction));
  m_LastPosition = m_Camera->position();
  return SqrLength(m_TargetPosition - m_LastPosition) > m_SqrPositionThreshold;
}

bool CameraTransformer::StepRotation(float fraction) {
  const Quaternion rotation = m_Camera->rotation();
  if (AllowChangingFromOutside && glm::dot(rotation, m_LastRotation) <= kSameRotationDot) m_TargetRotation = rotation;
  m_Camera->SetRotation(BlendRotations(rotation, m_TargetRotation, fraction));
  m_LastRotation = m_Camera->rotation();
  return DegreesBetween(m_TargetRotation, m_LastRotation) > RotationThreshold;
}

}  // namespace orbis
