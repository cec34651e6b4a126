/*
 * Moves a camera over a scene by fingers, by script calls and by tweens. While enabled, the
 * transform gesture pans with fewer than two pointers and pinches otherwise, and a tap goes to a
 * script function fetched in Awake. The two GetTarget methods only work out a position, which lets
 * CameraTransformer use them for its own moves. Focus goes through Release to AnimateCamera, which
 * sets the pose or starts a tween each for position and rotation.
 */
#include "map/camera/scene_camera.h"

#include "core/lua/lua_host.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {

void SceneCamera::Describe(TypeBuilder<SceneCamera>& type) {
  type.Stored("TwoFingerMoveGesture", &SceneCamera::TwoFingerMoveGesture)
      .Stored("smoothingFactor", &SceneCamera::m_SmoothingFactor)
      .Stored("cameraCollider", &SceneCamera::cameraCollider)
      .Stored("focusElevation", &SceneCamera::focusElevation)
      .Stored("focusPitch", &SceneCamera::focusPitch)
      .Stored("focusOffset", &SceneCamera::focusOffset)
      .Stored("minRotation", &SceneCamera::minRotation)
      .Stored("maxRotation", &SceneCamera::maxRotation)
      .Stored("PanSpeed", &SceneCamera::PanSpeed)
      .Stored("RotationSpeed", &SceneCamera::RotationSpeed)
      .Stored("ZoomSpeed", &SceneCamera::ZoomSpeed)
      .Stored("CameraTransform", &SceneCamera::CameraTransform)
      .Property("SmoothingFactor", &SceneCamera::SmoothingFactor, &SceneCamera::SetSmoothingFactor)
      .Method("OnRotateCamera", &SceneCamera::OnRotateCamera)
      .Method("Focus", &SceneCamera::Focus)
      .Method("Release", &SceneCamera::Release)
      .NotExported();
}

void SceneCamera::Awake() {
  m_OnClickScreen = LuaHost::GetRawFunction("SceneController.OnClickScreen");
  m_OnMoveCamera = LuaHost::GetRawFunction("SceneController.OnMoveCamera");
}

void SceneCamera::OnEnable() {
  if (TwoFingerMoveGesture) {
    m_Bindings.Bind(*this, TwoFingerMoveGesture->transformed,
                    [this](Gesture& gesture) { gesture.pointerCount() < 2 ? OnMoveCamera() : OnPinchCamera(); });
  }
  if (TapGesture* tap = object().GetComponent<TapGesture>()) {
    m_Bindings.Bind(*this, tap->tapped, [this](Gesture& gesture) {
      if (m_OnClickScreen && !IsInputLocked()) m_OnClickScreen.Call(gesture.screenPosition());
    });
  }
}

void SceneCamera::OnMoveCamera() {
  CameraTransform->SetPosition(GetTargetMovePosition(TwoFingerMoveGesture->deltaPosition()));
  if (m_OnMoveCamera && !IsInputLocked()) m_OnMoveCamera.Call();
}

void SceneCamera::OnPinchCamera() {
  Vector3 target;
  if (GetTargetScalePosition(TwoFingerMoveGesture->deltaScale(), target)) CameraTransform->SetPosition(target);
}

// The ratio counts from 1: with a ZoomSpeed of 10, 1.1 leads one unit forward and 0.9 one unit
// back. `target` is written even when the answer is false, so callers must look at the answer
// before using it.
bool SceneCamera::GetTargetScalePosition(float deltaScale, Vector3& target) const {
  const Vector3 wanted = CameraTransform->position() + CameraTransform->forward() * ((deltaScale - 1) * ZoomSpeed);
  target = CalcBoundaryPosition(wanted);
  return SamePoint(target, wanted);
}

Vector3 SceneCamera::GetTargetMovePosition(Vector3 deltaPosition) const {
  const Vector3 position = CameraTransform->position();
  // Negated, because the ground follows the finger and the camera goes the other way.
  const Vector3 move = CameraTransform->TransformDirection(-deltaPosition) * PanSpeed;
  Vector3 target = position + move;
  if (const std::optional<Vector3> ground = LookedAtPoint()) {
    // Just dropping the height of `move` would shorten a pan in a tilted view. From (0, 10, -10),
    // looking down at 45 degrees, the ground point (0, 0, 0) moved by (0, 1, 1) gives the
    // viewpoint (0, 10, -8): 2 units on, not 1.
    target = ViewpointOver(*ground + move, *CameraTransform, position.y).value_or(target);
  }
  return CalcBoundaryPosition({target.x, position.y, target.z});
}

std::optional<Vector3> SceneCamera::LookedAtPoint() const {
  return PointOnPlane(ViewPlane, {CameraTransform->position(), Normalized(CameraTransform->forward())});
}

Vector3 SceneCamera::RotatePointAroundPivot(Vector3 position, Vector3 axis, Vector3 pivot, float angle) {
  return pivot + AngleAxis(angle, axis) * (position - pivot);
}

void SceneCamera::OnRotateCamera() {
  const std::optional<Vector3> pivot = LookedAtPoint();
  if (!pivot) return;
  const float angle = TwoFingerMoveGesture->deltaRotation() * RotationSpeed;
  const Vector3 position = RotatePointAroundPivot(CameraTransform->position(), kUp, *pivot, angle);
  Vector3 view = ToEuler(LookRotation(*pivot - CalcBoundaryPosition(position)));
  // Such a view has no roll, but rounding could make one of nearly 360.
  view.z = 0;
  // Nothing is set before this test, so a refused turn leaves the whole pose as it was. Otherwise
  // position and rotation turn by the same angle about kUp, which keeps the pivot in the middle of
  // the view.
  if (glm::any(glm::lessThan(view, minRotation)) || glm::any(glm::greaterThan(view, maxRotation))) return;
  CameraTransform->SetPosition(position);
  CameraTransform->SetRotation(AngleAxis(angle, kUp) * CameraTransform->rotation());
}

void SceneCamera::Focus(Vector3 position, float time) {
  const float height = CameraTransform->position().y;
  const Vector3 angles = CameraTransform->localEulerAngles();
  // With a focusElevation of 1000, a camera at 300 stays at 300, one at 1500 comes down to 1000,
  // and one at 0 or below goes up to 1000.
  Release(position, {focusPitch, angles.y, angles.z}, height > 0 ? std::min(height, focusElevation) : focusElevation,
          time);
}

void SceneCamera::Release(Vector3 position, Vector3 angles, float height, float time) {
  // Without a viewpoint the camera does not move at all, for example when it looks down and the
  // point lies above `height`.
  if (const std::optional<Vector3> viewpoint = ViewpointOver(position, *CameraTransform, height)) {
    AnimateCamera(*viewpoint + Heading(*CameraTransform) * focusOffset, angles, time);
  }
}

void SceneCamera::AnimateCamera(Vector3 finalPosition, Vector3 finalRotation, float time) {
  if (time == 0) {
    CameraTransform->SetLocalEulerAngles(finalRotation);
    CameraTransform->SetLocalPosition(finalPosition);
  } else {
    SetRotateTween(DOLocalRotate(*CameraTransform, finalRotation, time));
    SetMoveTween(DOLocalMove(*CameraTransform, finalPosition, time));
  }
}

void SceneCamera::SetMoveTween(TweenHandle tween) {
  // Has to come before the assignment, which overwrites the handle needed to stop the old tween;
  // both would then drive the position.
  KillTween(m_MoveTween);
  m_MoveTween = std::move(tween);
}

void SceneCamera::SetRotateTween(TweenHandle tween) {
  KillTween(m_RotateTween);
  m_RotateTween = std::move(tween);
}

}  // namespace orbis
