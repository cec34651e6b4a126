#pragma once

#include "map/camera/scene_camera.h"

namespace orbis {

/// `Manual` while fingers are down, `Automatic` while the camera catches up after them.
enum class TransformerState { Idle, Manual, Automatic };

/// Moves a `SceneCamera` after a gesture, at once or with a lag.
class CameraTransformer : public Component {
 public:
  static void Describe(TypeBuilder<CameraTransformer>& type);

  TransformerState state() const { return m_State; }
  float SmoothingFactor() const { return m_SmoothingFactor * kSmoothingFactorScale; }
  void SetSmoothingFactor(float value) { m_SmoothingFactor = Clamp01(value / kSmoothingFactorScale); }
  float PositionThreshold() const { return std::sqrt(m_SqrPositionThreshold); }
  void SetPositionThreshold(float distance) { m_SqrPositionThreshold = distance * distance; }
  float ScaleThreshold() const { return std::sqrt(m_SqrScaleThreshold); }
  void SetScaleThreshold(float value) { m_SqrScaleThreshold = value * value; }

  bool EnableSmoothing = false;
  float RotationThreshold = 0.1f;
  /// Takes a pose that someone else has set for the new target.
  bool AllowChangingFromOutside = false;

 private:
  void Awake() override { m_Camera = m_SceneCamera->CameraTransform; }
  void OnEnable() override;
  void OnDisable() override;

  void OnStateChanged(TransformGestureBase& gesture);
  void EnterManual();
  void EnterAutomatic();
  void GoIdle();
  void Aim(TransformGestureBase& gesture);
  void Smooth();
  // These two answer whether the target is still far.
  bool StepPosition(float fraction);
  bool StepRotation(float fraction);

  Ref<TransformGestureBase> m_MoveGesture;
  Ref<SceneCamera> m_SceneCamera;
  /// The share of the way that is left after a second.
  float m_SmoothingFactor = 1e-5f;
  float m_SqrPositionThreshold = 0.01f;
  float m_SqrScaleThreshold = 0.01f;

  EventBindings m_Bindings;
  Ref<Transform> m_Camera;
  TransformerState m_State = TransformerState::Idle;
  /// The kinds of change that the camera has yet to catch up with.
  int m_TransformMask = 0;
  Vector3 m_TargetPosition;
  Quaternion m_TargetRotation;
  Vector3 m_LastPosition;
  Quaternion m_LastRotation;
};

}  // namespace orbis
