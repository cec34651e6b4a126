#pragma once

#include "engine/gestures/transform_gestures.h"
#include "engine/scene/singleton.h"
#include "engine/script/lua_value.h"
#include "engine/tween/tween.h"
#include "map/camera/camera_settings.h"
#include "map/camera/camera_tools.h"

namespace orbis {

/// The rig of the world map's camera: a drag pans it and lets it glide on, a pinch zooms toward the fingers. It stays
/// in a box, and its height there is the zoom level, from which the camera below it gets its pose.
class CameraController : public MonoSingleton<CameraController> {
 public:
  static void Describe(TypeBuilder<CameraController>& type);

  /// Takes the table's "OnClickScreen", "OnMoveCamera", "OnFocusEnd" and "OnFocusTarget", which are called as methods.
  void InitLuaCallbacks(const LuaTableRef& table);
  /// Ends any glide; the rig is there, or as near as the box allows, in the next frame.
  void ResetPosition(Vector3 position);
  /// Goes to the focus height at which the rig looks at the point, then calls "OnFocusEnd". Does nothing if it cannot.
  void Focus(Vector3 position = kDefaultFocus, float time = 0);

  /// What the rig follows, until a gesture takes over.
  const Ref<Transform>& Target() const { return m_Target; }
  void SetTarget(Ref<Transform> target);
  int TouchCount() const { return m_TouchCount; }
  /// In this frame.
  bool IsMoving() const { return m_IsMoving; }

  Ref<CameraSettings> Settings;
  Ref<ScreenTransformGesture> FingerGesture;
  /// Fixes the ground plane when the component is enabled.
  Ref<Transform> PlaneTransform;
  Ref<Camera> CacheCamera;
  /// A child of the rig.
  Ref<Transform> CameraTransform;
  Ref<BoxCollider> CameraCollider;
  /// A drag starts anew after a pause of so many seconds...
  float InertiaTime = 0.0618f;
  /// ...and when the square of its length in pixels shrinks by more than this.
  float MoveThreshold = 20;
  Vector3 TargetOffset{0, 7.5f, 0};

 private:
  static constexpr Vector3 kDefaultFocus{5000, 0, 5000};

  struct Callbacks {
    LuaTableRef table;
    LuaFunctionRef onClickScreen;
    LuaFunctionRef onMoveCamera;
    LuaFunctionRef onFocusEnd;
    LuaFunctionRef onFocusTarget;
  };

  /// How things stood when the current stretch of a drag began.
  struct Drag {
    Vector2 screenStart;
    Vector3 rigStart;
    float groundHeight = 0;
    float sqrLength = 0;
    double lastMoveTime = 0;
  };

  void OnEnable() override;
  void OnDisable() override { m_Bindings.Clear(); }
  void OnDestroy() override { m_Callbacks = {}; }
  void Update() override;
  void LateUpdate() override;

  void ModifyCameraRotation(float step);
  void ModifyCameraPosition(float step);
  void OnGesture();
  void OnGestureEnd();
  void OnTap(Vector2 screenPosition);
  void OnFocusEnd();
  void BeginMove();
  void Pan();
  void Zoom();
  /// The steps that follow start from where the rig and the camera are now.
  void MarkStart();

  Vector3 CalcBoundaryPosition(Vector3 position) const { return ClampIntoBox(CameraCollider, position); }
  /// From 0 at the bottom of the box to 1 at its top.
  float ZoomRange(float height) const;
  float Height(float range) const;
  std::optional<Vector3> RayCastPlane(Vector2 screenPoint, const Plane& plane) const;

  /// By value, since the function may replace the callbacks.
  template <class... Arguments>
  void Tell(LuaFunctionRef callback, const Arguments&... arguments) const {
    if (callback) callback.Call(m_Callbacks.table, arguments...);
  }

  Callbacks m_Callbacks;
  EventBindings m_Bindings;
  Ref<Transform> m_Target;
  TweenHandle m_MoveTween;
  Plane m_CastPlane;
  Drag m_Drag;

  Vector3 m_StartPosition;
  Vector3 m_DestinationPosition;
  Vector3 m_StartLocalPosition;
  /// Added to the destination when the gesture ends.
  Vector3 m_Glide;
  float m_PositionTimer = 0;
  float m_ScaleTimer = 0;
  int m_TouchCount = 0;
  bool m_IsMoving = false;
};

}  // namespace orbis
