/*
 * Moves the map's camera rig. Gesture events move nothing themselves: they record a start and a
 * destination and set the timers back, and `Update` then walks the rig from one to the other along
 * the settings' curve. A second timer blends the camera below the rig into the pose for the rig's
 * height. While a focus tween runs it replaces the walk, and otherwise a followed target does.
 * Scripts hear of it all through the Lua callbacks, of which movement is reported in `LateUpdate`,
 * once `Update` has settled whether there was any.
 */
#include "map/camera/camera_controller.h"

#include "core/lua/lua_table_expand.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {
namespace {

constexpr float kNegligible = 1e-9f;

}  // namespace

void CameraController::Describe(TypeBuilder<CameraController>& type) {
  type.Field("Settings", &CameraController::Settings)
      .Field("FingerGesture", &CameraController::FingerGesture)
      .Field("PlaneTransform", &CameraController::PlaneTransform)
      .Field("CacheCamera", &CameraController::CacheCamera)
      .Field("CameraTransform", &CameraController::CameraTransform)
      .Field("CameraCollider", &CameraController::CameraCollider)
      .Field("InertiaTime", &CameraController::InertiaTime)
      .Field("MoveThreshold", &CameraController::MoveThreshold)
      .Field("TargetOffset", &CameraController::TargetOffset)
      .Property("TouchCount", &CameraController::TouchCount)
      .Property("IsMoving", &CameraController::IsMoving)
      .Property("Target", &CameraController::Target, &CameraController::SetTarget)
      .StaticProperty("Instance", &CameraController::Instance)
      .Method("InitLuaCallbacks", &CameraController::InitLuaCallbacks)
      .Method("ResetPosition", &CameraController::ResetPosition)
      .Method("Focus", &CameraController::Focus)
      .Defaults(kDefaultFocus, 0.0f);
}

void CameraController::InitLuaCallbacks(const LuaTableRef& table) {
  // A null table or a missing function leaves an empty callback, which `Tell` skips.
  const auto find = [&](std::string_view key) { return table ? LuaTableExpand::GetLuaFunction(table, key) : nullptr; };
  m_Callbacks = {table, find("OnClickScreen"), find("OnMoveCamera"), find("OnFocusEnd"), find("OnFocusTarget")};
}

void CameraController::ResetPosition(Vector3 position) {
  m_Glide = {};
  // With start and destination equal, the walk gives this position whatever its timer says.
  m_StartPosition = m_DestinationPosition = CalcBoundaryPosition(position);
}

void CameraController::Focus(Vector3 position, float time) {
  const std::optional<Vector3> viewpoint = ViewpointOver(position, transform(), Height(Settings->FocusHeight));
  if (!viewpoint) return;
  const Vector3 end = *viewpoint + Heading(transform());
  // Set before the tween starts, so that the walk does not pull the rig back to an older
  // destination when the tween is over.
  ResetPosition(end);
  // Too short for a tween: the next update puts the rig there, though the callback runs now.
  if (time <= kNegligible) return OnFocusEnd();
  // Two tweens would both set the position, and the older one would still report its end.
  KillTween(m_MoveTween);
  // The tween's target is the transform, so the controller itself has to be checked here.
  m_MoveTween = DOLocalMove(transform(), end, time)->OnComplete([self = Ref<CameraController>(this)] {
    if (self) self->OnFocusEnd();
  });
}

void CameraController::OnFocusEnd() {
  // Must come before the callback: if that focuses again, the new tween would be the one killed.
  KillTween(m_MoveTween);
  Tell(m_Callbacks.onFocusEnd);
}

// A change is told first without an argument, while the old target is still set, and then with the
// new target if there is one. Clearing an empty target tells nothing, so `OnGesture` can do it at
// every event.
void CameraController::SetTarget(Ref<Transform> target) {
  if (target != m_Target) Tell(m_Callbacks.onFocusTarget);
  m_Target = target;
  if (target) Tell(m_Callbacks.onFocusTarget, target);
}

void CameraController::OnEnable() {
  if (PlaneTransform) m_CastPlane = {PlaneTransform->up(), PlaneTransform->position().y};
  MarkStart();
  // Otherwise the rig would set off for a destination from before it was disabled.
  m_DestinationPosition = m_StartPosition;
  // The end of a gesture may have gone unheard.
  m_TouchCount = 0;
  m_Glide = {};
  m_Bindings.Bind(*this, FingerGesture->transformed, [this](Gesture&) { OnGesture(); });
  m_Bindings.Bind(*this, FingerGesture->transformCompleted, [this](Gesture&) { OnGestureEnd(); });
  m_Bindings.Bind(*this, FingerGesture->cancelled, [this](Gesture&) { OnGestureEnd(); });
  if (TapGesture* tap = object().GetComponent<TapGesture>()) {
    m_Bindings.Bind(*this, tap->tapped, [this](Gesture& gesture) { OnTap(gesture.screenPosition()); });
  }
}

void CameraController::Update() {
  const float duration = m_TouchCount > 0 ? Settings->TouchTweenTime : Settings->TweenTime;
  // The share of the whole time that this frame covers: 0.02 of 0.5 seconds is 0.04, so the timers
  // reach 1 after 25 such frames. A duration of 0 finishes at once.
  const float step = duration > 0 ? Time().deltaTime() / duration : kInfinity;
  // Runs during a focus tween too, so that the camera's pose keeps up with the rig's height.
  ModifyCameraRotation(step);
  if (m_MoveTween && !m_MoveTween->IsDone()) {
    m_IsMoving = true;
  } else {
    ModifyCameraPosition(step);
  }
}

void CameraController::LateUpdate() {
  if (m_IsMoving) Tell(m_Callbacks.onMoveCamera);
}

// The position is blended from where the last mark left it, but the rotation from its present
// value, so each frame closes a part of the gap that remains. Once the progress is 1, the pose
// follows the zoom level directly.
void CameraController::ModifyCameraRotation(float step) {
  const CameraSettings& settings = *Settings;
  m_ScaleTimer += step;
  const float progress = settings.TweenCurve.Evaluate(m_ScaleTimer);
  const float zoom = ZoomRange(transform().localPosition().y);
  const Vector3 position =
      LerpUnclamped(settings.MinPosition, settings.MaxPosition, settings.ZoomPositionCurve.Evaluate(zoom));
  const Vector3 angles =
      LerpUnclamped(settings.MinRotation, settings.MaxRotation, settings.ZoomRotationCurve.Evaluate(zoom));
  CameraTransform->SetLocalPosition(Lerp(m_StartLocalPosition, position, progress));
  CameraTransform->SetLocalRotation(BlendRotations(CameraTransform->localRotation(), FromEuler(angles), progress));
}

void CameraController::ModifyCameraPosition(float step) {
  if (m_Target) {
    const Vector3 position = m_Target->position() + TargetOffset;
    m_IsMoving = !SamePoint(transform().position(), position);
    transform().SetPosition(position);
    // Keeps start and destination with the target, so that no old walk resumes when it is let go.
    return ResetPosition(position);
  }
  m_PositionTimer += step;
  const float progress = Settings->TweenCurve.Evaluate(m_PositionTimer);
  // So a finger that rests before it lifts leaves no glide.
  m_Glide = Lerp(m_Glide, Vector3(), progress);
  const Vector3 position = Lerp(m_StartPosition, m_DestinationPosition, progress);
  m_IsMoving = !SamePoint(transform().localPosition(), position);
  transform().SetLocalPosition(position);
}

void CameraController::OnGesture() {
  if (IsInputLocked()) return;
  SetTarget(nullptr);
  const int pointers = FingerGesture->pointerCount();
  // A first finger, or the one left over from a pinch, starts a new drag; measured from the
  // earlier finger's place, the rig would jump.
  if (std::exchange(m_TouchCount, pointers) != pointers && pointers == 1) BeginMove();
  // `Pan` and `Zoom` set the timers back to 0, so the walk has to start from where the rig is now;
  // `Zoom` also measures from this start.
  MarkStart();
  if (pointers == 1) Pan();
  if (pointers > 1) Zoom();
}

void CameraController::BeginMove() {
  const Vector2 finger = FingerGesture->screenPosition();
  // The length is not named and so starts at 0. A finger that misses the plane gets a ground
  // height of 0.
  m_Drag = {.screenStart = finger,
            .rigStart = transform().localPosition(),
            .groundHeight = RayCastPlane(finger, m_CastPlane).value_or(Vector3()).y,
            .lastMoveTime = Time().realtimeSinceStartup()};
}

// Casts the drag's first and present screen points on the same level ground with the camera as it
// is now. The rig moves by the difference, against the finger: from x = 10 to x = 14 on the ground
// moves it by -4.
void CameraController::Pan() {
  const double now = Time().realtimeSinceStartup();
  if (now - m_Drag.lastMoveTime > InertiaTime) BeginMove();
  m_Drag.lastMoveTime = now;

  const Vector2 finger = FingerGesture->screenPosition();
  const Plane ground = LevelPlane(m_Drag.groundHeight);
  const std::optional<Vector3> from = RayCastPlane(m_Drag.screenStart, ground);
  const std::optional<Vector3> to = RayCastPlane(finger, ground);
  if (!from || !to) return;

  m_PositionTimer = 0;
  const float sqrLength = SqrLength(finger - m_Drag.screenStart);
  // Measured against the previous event: going back from 10 to 8 pixels shrinks the square by 36,
  // more than the default 20, and starts a new stretch at the finger, while 10 to 9 shrinks it by
  // 19 and does not.
  if (m_Drag.sqrLength - sqrLength > MoveThreshold) return BeginMove();
  m_Drag.sqrLength = sqrLength;
  const Vector3 move = *from - *to;
  m_DestinationPosition = CalcBoundaryPosition(m_Drag.rigStart + move);
  // Only the part beyond the destination: at a speed of 2, a move of 3 leaves a glide of 3 more.
  // Both ends are kept in the box, so the glide shortens toward its edge.
  m_Glide = CalcBoundaryPosition(m_Drag.rigStart + move * Settings->MoveSpeed) - m_DestinationPosition;
}

void CameraController::Zoom() {
  const std::optional<Vector3> ground = RayCastPlane(FingerGesture->screenPosition(), m_CastPlane);
  if (!ground) return;
  m_PositionTimer = m_ScaleTimer = 0;
  // A scale of 1.05 with a factor of 100 goes 5 units toward the point under the fingers; a scale
  // below 1 goes away from it.
  const float distance = (FingerGesture->deltaScale() - 1) * Settings->ZoomFactor;
  const Vector3 wanted = m_StartPosition + Normalized(*ground - m_StartPosition) * distance;
  // At the top or the bottom of the box the rig would only slide sideways.
  if (std::abs(ZoomRange(m_StartPosition.y) - ZoomRange(wanted.y)) > kNegligible) {
    m_DestinationPosition = CalcBoundaryPosition(wanted);
  }
}

// With the touch count at 0, `Update` changes to the time without a finger and the next single
// finger begins a new drag. The glide is taken out as it is added, so a second end event adds
// nothing.
void CameraController::OnGestureEnd() {
  m_TouchCount = 0;
  m_PositionTimer = m_ScaleTimer = 0;
  MarkStart();
  // The glide was measured from the drag's destination, which a pinch may have moved since.
  m_DestinationPosition = CalcBoundaryPosition(m_DestinationPosition + std::exchange(m_Glide, {}));
}

void CameraController::OnTap(Vector2 screenPosition) {
  if (IsInputLocked()) return;
  // A tap stops the rig where it is, before the script hears of it.
  ResetPosition(transform().localPosition());
  Tell(m_Callbacks.onClickScreen, screenPosition);
}

void CameraController::MarkStart() {
  m_StartPosition = transform().localPosition();
  m_StartLocalPosition = CameraTransform->localPosition();
}

// The reverse of `Height`: in a box from 10 to 50, a height of 20 is 0.25.
float CameraController::ZoomRange(float height) const {
  const Bounds box = CameraCollider->bounds();
  return InverseLerp(box.min().y, box.max().y, height);
}

float CameraController::Height(float range) const {
  const Bounds box = CameraCollider->bounds();
  // Not clamped, so a range above 1 lies over the top of the box.
  return LerpUnclamped(box.min().y, box.max().y, range);
}

std::optional<Vector3> CameraController::RayCastPlane(Vector2 screenPoint, const Plane& plane) const {
  return PointOnPlane(plane, CacheCamera->ScreenPointToRay(screenPoint));
}

}  // namespace orbis
