/*
 * Converts points between world, viewport and screen space, and builds the matrices that fit those
 * conversions. Viewport space is the hub: world points and pixels each convert to and from it, and
 * the header chains these steps for world to screen and back. `pixelRect` gives `aspect` its
 * shape, `aspect` gives `HalfSizeAt` its width, and both the projection and the conversions rest
 * on these, so they must change together. Enabling a camera puts it in the render scene's list,
 * which `main` searches.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {

Ref<Camera> Camera::main() {
  // Enabling adds a camera to this list and disabling removes it, so no check for that is needed
  // here.
  for (Camera* camera : RenderScene::Get().cameras()) {
    if (camera->isMain) return camera;
  }
  return {};
}

float Camera::aspect() const {
  // Zero means that no aspect was set, which is what `ResetAspect` stores.
  if (m_Aspect > 0) return m_Aspect;
  const Rect area = pixelRect();
  // An empty area gives 1, so that nothing is divided by zero.
  return area.width > 0 && area.height > 0 ? area.width / area.height : 1;
}

Rect Camera::pixelRect() const {
  const Vector2 size = targetTexture ? Vector2(targetTexture->width(), targetTexture->height())
                                     : Vector2(Engine::current().screen().size);
  // Corners are rounded, not sizes, so that neighbouring cameras meet without a gap: on a target
  // 100 wide, shares 0 to 0.333 and 0.333 to 1 become 0 to 33 and 33 to 100.
  const auto toPixels = [size](Vector2 corner) {
    return glm::round(Vector2(Clamp01(corner.x), Clamp01(corner.y)) * size);
  };
  return Rect::FromMinMax(toPixels(rect.min()), toPixels(rect.max()));
}

Matrix4 Camera::worldToCameraMatrix() const {
  // The position is taken away first and the rotation undone after it. The transform's scale plays
  // no part.
  return glm::translate(glm::mat4_cast(glm::inverse(transform().rotation())), -transform().position());
}

Matrix4 Camera::projectionMatrix() const {
  if (!orthographic) return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
  // An orthographic view is equally large at every distance, so 0 serves as well as another.
  const Vector2 half = HalfSizeAt(0);
  return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfSizeAt(float distance) const {
  // With a field of view of 60 at distance 10, half the height is 10 * tan(30°), about 5.77.
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2));
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Vector3 local = glm::inverse(transform().rotation()) * (point - transform().position());
  const Vector2 half = HalfSizeAt(local.z);
  // In the plane of a perspective camera's eye nothing has a size, and the division below would
  // fail. Behind it the half size is negative, so x and y come out mirrored and only a negative z
  // tells.
  if (half.y == 0) return {0, 0, local.z};
  return {Vector2(local) / half / 2.0f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const Rect area = pixelRect();
  return {area.min() + Vector2(point) * area.size(), point.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect area = pixelRect();
  // Corners lie on whole pixels, so the 1 only replaces the size of an empty area.
  return {(Vector2(point) - area.min()) / glm::max(area.size(), 1.0f), point.z};
}

// The direction is the offset at distance 1, so the top centre of a 60 degree view gives (0,
// 0.577, 1) before normalising. Orthographic rays all run straight ahead and differ only in where
// they start.
Ray Camera::ViewportPointToRay(Vector2 point) const {
  // Not the difference of two world points, which far from the origin has lost most of its digits.
  const Vector3 slope(orthographic ? Vector2() : (point * 2.0f - 1.0f) * HalfSizeAt(1), 1);
  return {ViewportToWorldPoint({point, nearClipPlane}), transform().rotation() * glm::normalize(slope)};
}

void Camera::Render() { Graphics::Get().Render(*this); }

void Camera::OnEnable() { RenderScene::Get().Add(*this); }

void Camera::OnDisable() { RenderScene::Get().Remove(*this); }

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("isMain", &Camera::isMain)
      .Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect)
      .Field("targetTexture", &Camera::targetTexture)
      .Field("needsDepthTexture", &Camera::needsDepthTexture)
      .Field("needsOpaqueTexture", &Camera::needsOpaqueTexture)
      .Field("isSceneView", &Camera::isSceneView)
      .StaticProperty("main", &Camera::main)
      .Property("aspect", &Camera::aspect, &Camera::SetAspect)
      .Property("pixelRect", &Camera::pixelRect)
      .Property("pixelWidth", &Camera::pixelWidth)
      .Property("pixelHeight", &Camera::pixelHeight)
      .Method("ResetAspect", &Camera::ResetAspect)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
      .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
      .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
      .Method("ScreenPointToRay", [](const Camera& self, Vector3 point) { return self.ScreenPointToRay(point); })
      .Method("Render", &Camera::Render);
}

}  // namespace orbis
