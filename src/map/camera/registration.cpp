/*
 * Registers the map's camera settings and components under string names, so that reflection can
 * find them.
 */
#include "map/camera/registration.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "map/camera/camera_controller.h"
#include "map/camera/camera_copy.h"
#include "map/camera/camera_helpers.h"
#include "map/camera/camera_transformer.h"

namespace orbis {

// The strings are independent of the C++ identifiers: when a member is renamed, its string has to
// stay, or a lookup by the old name no longer finds it.
void RegisterMapCameraTypes(TypeRegistry& types) {
  types.Add<CameraSettings, ScriptableObject>("Game.GameCamera.CameraSettings")
      .Field("TweenTime", &CameraSettings::TweenTime)
      .Field("TouchTweenTime", &CameraSettings::TouchTweenTime)
      .Field("MoveSpeed", &CameraSettings::MoveSpeed)
      .Field("TweenCurve", &CameraSettings::TweenCurve)
      .Field("ZoomFactor", &CameraSettings::ZoomFactor)
      .Field("MaxRotation", &CameraSettings::MaxRotation)
      .Field("MinRotation", &CameraSettings::MinRotation)
      .Field("ZoomRotationCurve", &CameraSettings::ZoomRotationCurve)
      .Field("MaxPosition", &CameraSettings::MaxPosition)
      .Field("MinPosition", &CameraSettings::MinPosition)
      .Field("ZoomPositionCurve", &CameraSettings::ZoomPositionCurve)
      .Field("FocusHeight", &CameraSettings::FocusHeight);
  types.Add<CameraController, Component>("Game.GameCamera.CameraController");
  // SceneCamera and CameraTransformer name no members here, because each lists its own in a static
  // Describe.
  types.Add<SceneCamera, Component>("Game.GameCamera.SceneCamera");
  types.Add<CameraTransformer, Component>("Game.GameCamera.CameraTransformer");
  types.Add<CameraCopy, Component>("Game.GameCamera.CameraCopy");
  types.Add<CameraFitter, Component>("Game.GameCamera.CameraFitter").NotExported();
  // Registered without the "Game.GameCamera." prefix that the types above have.
  types.Add<MoveCamera, Component>("MoveCamera")
      .Stored("smoothTime", &MoveCamera::smoothTime)
      .Stored("cam", &MoveCamera::cam)
      .NotExported();
}

}  // namespace orbis
