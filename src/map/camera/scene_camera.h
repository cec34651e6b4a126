#pragma once

#include "engine/gestures/transform_gestures.h"
#include "engine/script/lua_value.h"
#include "engine/tween/tween.h"
#include "map/camera/camera_tools.h"

namespace orbis {

/// Smoothing factors are tiny, so their properties show them this many times as large.
inline constexpr float kSmoothingFactorScale = 100000;

/// A free camera over a scene: one finger pans it, two move it along its view. It reports to the script functions
/// "SceneController.OnMoveCamera" and "SceneController.OnClickScreen" unless input is locked, and moves even then.
class SceneCamera : public Component {
 public:
  static void Describe(TypeBuilder<SceneCamera>& type);

  /// Where a pinch of that ratio leads; false if `target` had to be brought back into the box.
  bool GetTargetScalePosition(float deltaScale, Vector3& target) const;
  /// Where a pan leads, at the same height.
  Vector3 GetTargetMovePosition(Vector3 deltaPosition) const;
  Vector3 CalcBoundaryPosition(Vector3 position) const { return ClampIntoBox(cameraCollider, position); }
  static Vector3 RotatePointAroundPivot(Vector3 position, Vector3 axis, Vector3 pivot, float angle);

  /// Circles the point that it looks at by the gesture's turn, unless that leaves `minRotation` to `maxRotation`.
  void OnRotateCamera();
  /// Goes to look at the point with `focusPitch`, from no higher than `focusElevation`.
  void Focus(Vector3 position, float time);
  void Release(Vector3 position, Vector3 angles, float height, float time);
  /// To a local pose. A time of 0 sets it at once, and leaves running tweens alone.
  void AnimateCamera(Vector3 finalPosition, Vector3 finalRotation, float time);
  // Each stops the tween that it replaces.
  void SetMoveTween(TweenHandle tween);
  void SetRotateTween(TweenHandle tween);

  float SmoothingFactor() const { return m_SmoothingFactor * kSmoothingFactorScale; }
  void SetSmoothingFactor(float value) { m_SmoothingFactor = Clamp01(value / kSmoothingFactorScale); }

  /// May be left out where a `CameraTransformer` does the moving.
  Ref<ScreenTransformGesture> TwoFingerMoveGesture;
  Ref<BoxCollider> cameraCollider;
  float focusElevation = 1000;
  float focusPitch = 45;
  /// How much further along its heading a focus or a release ends.
  float focusOffset = 10;
  Plane ViewPlane;
  Vector3 minRotation;
  Vector3 maxRotation;
  float PanSpeed = 200;
  float RotationSpeed = 200;
  float ZoomSpeed = 10;
  Ref<Transform> CameraTransform;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { m_Bindings.Clear(); }
  void OnDestroy() override { m_OnClickScreen = m_OnMoveCamera = nullptr; }

  void OnMoveCamera();
  void OnPinchCamera();
  std::optional<Vector3> LookedAtPoint() const;

  float m_SmoothingFactor = 1e-5f;
  EventBindings m_Bindings;
  TweenHandle m_MoveTween;
  TweenHandle m_RotateTween;
  LuaFunctionRef m_OnClickScreen;
  LuaFunctionRef m_OnMoveCamera;
};

}  // namespace orbis
