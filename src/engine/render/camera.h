#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace orbis {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// An eye on the scene, looking along its transform's z. Screen points are pixels and viewport points run from 0 to 1,
/// both from the lower left; the z of either is the distance ahead of the camera.
class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);
  /// The first enabled camera that has `isMain` set, or null.
  static Ref<Camera> main();

  bool isMain = false;
  bool orthographic = false;
  /// From the bottom edge to the top.
  float fieldOfView = 60;
  /// Half the height that is seen.
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// Cameras draw from the lowest to the highest.
  float depth = 0;
  /// Bit n shows layer n.
  int cullingMask = -1;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  /// The share of the target that it draws into.
  Rect rect{0, 0, 1, 1};
  /// Null for the screen.
  Ref<RenderTexture> targetTexture;
  /// Gives shaders "_CameraDepthTexture" and "_CameraOpaqueTexture", from the transparent objects on.
  bool needsDepthTexture = false;
  bool needsOpaqueTexture = false;
  /// An editor's view of the scene, which always gets a depth prepass.
  bool isSceneView = false;

  /// Width over height: that of `pixelRect` until it is set.
  float aspect() const;
  void SetAspect(float aspect) { m_Aspect = aspect; }
  void ResetAspect() { m_Aspect = 0; }
  Rect pixelRect() const;
  int pixelWidth() const { return RoundToInt(pixelRect().width); }
  int pixelHeight() const { return RoundToInt(pixelRect().height); }
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
  Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
  /// Rays start on the near plane.
  Ray ViewportPointToRay(Vector2 point) const;
  Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewportPoint({point, 0})); }
  /// Half the width and height that is seen at a distance.
  Vector2 HalfSizeAt(float distance) const;

  /// Draws now, whether enabled or not.
  void Render();

 private:
  void OnEnable() override;
  void OnDisable() override;

  float m_Aspect = 0;
};

}  // namespace orbis
