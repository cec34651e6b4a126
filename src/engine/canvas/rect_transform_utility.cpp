/*
 * Casts a screen point as a ray onto the plane of a rectangle and expresses the hit in world or
 * local space. The containment test builds on the local point, which builds on the world point, so
 * a ray that misses the plane comes out as an empty result or as false. Without a camera, world x
 * and y are taken as screen pixels.
 */
#include "engine/canvas/rect_transform_utility.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"

namespace orbis {
namespace {

/// As scripts get it: whether there is a point, and the point.
template <auto Project>
auto WithSuccess(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
  // A missing point becomes false with a default-constructed value, so the tuple has the same
  // shape either way and the flag must be read first.
  const auto point = Project(rect, screenPoint, camera);
  return std::tuple(point.has_value(), point.value_or(typename decltype(point)::value_type()));
}

}  // namespace

void RectTransformUtility::Describe(TypeBuilder<RectTransformUtility>& type) {
  // In the first three the camera is the last parameter and may be left out, which means null.
  // WorldToScreenPoint takes it first and has no default.
  type.Static("ScreenPointToWorldPointInRectangle", &WithSuccess<&ScreenPointToWorldPointInRectangle>)
      .Defaults(nullptr)
      .Static("ScreenPointToLocalPointInRectangle", &WithSuccess<&ScreenPointToLocalPointInRectangle>)
      .Defaults(nullptr)
      .Static("RectangleContainsScreenPoint", &RectangleContainsScreenPoint)
      .Defaults(nullptr)
      .Static("WorldToScreenPoint", &WorldToScreenPoint)
      .Static("CalculateRelativeBounds", &CalculateRelativeBounds);
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  constexpr float kBeforeTheOverlay = -1000;
  // For an overlay the ray starts at the pixel's own x and y, with z at -1000 to begin in front of
  // the rectangle.
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, kBeforeTheOverlay}};
  // The plane passes through the pivot and faces along the rectangle's forward axis, so tilted
  // rectangles work too.
  const std::optional<float> distance = Plane::FromPoint(rect.forward(), rect.position()).Raycast(ray);
  return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  const std::optional<Vector3> point = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  // Narrowing to two components loses nothing but rounding, since the point lies in the
  // rectangle's plane, where local z is 0.
  return point ? std::optional<Vector2>(rect.InverseTransformPoint(*point)) : std::nullopt;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  // Every point maps onto the pivot of a rectangle that is scaled to nothing.
  const Matrix4& matrix = rect.localToWorldMatrix();
  // The first two columns are the rectangle's x and y axes in the world. Depth does not matter
  // here, so a z scale of 0 passes.
  if (matrix[0] == Vector4(0) || matrix[1] == Vector4(0)) return false;
  const std::optional<Vector2> point = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  return point && rect.rect().Contains(*point);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 point) {
  return camera ? camera->WorldToScreenPoint(point) : point;
}

Bounds RectTransformUtility::CalculateRelativeBounds(const Transform& root, const RectTransform& rect) {
  // Inverted limits, so that the first corner replaces both.
  Vector3 min(kInfinity);
  Vector3 max(-kInfinity);
  for (const Vector3& corner : rect.GetWorldCorners()) {
    // Going through world space means that `rect` need not be below `root`. The box is aligned to
    // the axes of `root`: a square of side 100 turned by 45 degrees gives one about 141 wide.
    const Vector3 point = root.InverseTransformPoint(corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Bounds::FromMinMax(min, max);
}

}  // namespace orbis
