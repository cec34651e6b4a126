/*
 * Tests rays against box and sphere shapes. `Collider::Raycast` does the shared part: it makes the
 * direction a unit, asks the shape's `Intersect` for distance and normal, checks the range and
 * fills in the rest. Enabled colliders list themselves in the `Physics` service, and
 * `Physics::Raycast` goes through that list for the nearest hit.
 */
#include "engine/physics/collider.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

float Largest(Vector3 vector) { return std::max({vector.x, vector.y, vector.z}); }

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Field("center", &Collider::center)
      .Property("bounds", &Collider::bounds)
      .Method("Raycast", &Collider::Raycast)
      .Defaults(kInfinity);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  // Scripts may have written any direction into the ray.
  const Ray unit{ray.origin, Normalized(ray.direction)};
  // A ray without a direction meets nothing, and `Intersect` can take distances along the ray as
  // true lengths.
  std::optional<RaycastHit> hit = unit.direction == Vector3() ? std::nullopt : Intersect(unit);
  // A distance of 0 or less means the ray starts on the surface or past the entry. Written as a
  // negation, the test also turns away NaN.
  if (!hit || !(hit->distance > 0 && hit->distance <= maxDistance)) return std::nullopt;
  hit->collider = this;
  hit->point = unit.GetPoint(hit->distance);
  return hit;
}

void Collider::OnEnable() { Service<Physics>().m_Colliders.push_back(this); }
// The list holds bare pointers, so a collider has to leave it when it is disabled.
void Collider::OnDisable() { std::erase(Service<Physics>().m_Colliders, this); }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) { type.Field("size", &BoxCollider::size); }

Bounds BoxCollider::bounds() const {
  return Bounds{center, glm::abs(size) / 2.0f}.Transformed(transform().localToWorldMatrix());
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) const {
  // The ray is turned but not scaled, so that distances stay true and a box scaled flat can still be hit.
  const Transform& pose = transform();
  // Seen from the box's centre and along its axes, the box is upright at the origin.
  const Ray turned{pose.InverseTransformDirection(ray.origin - pose.TransformPoint(center)),
                   pose.InverseTransformDirection(ray.direction)};
  // The scale goes into the box instead of the ray: size 1 under scale 4 gives extents of 2.
  const Bounds box{{}, glm::abs(size * pose.lossyScale()) / 2.0f};
  const std::optional<float> distance = box.Raycast(turned);
  if (!distance) return std::nullopt;

  // On the face that was hit this is about 0, and on the other axes it is negative. Entering a box
  // with extents of 1 at (-1, 0.3, 0.2) gives 0, -0.7 and -0.8, so the axis is x.
  const Vector3 beyond = glm::abs(turned.GetPoint(*distance)) - box.extents;
  const int axis = beyond.x == Largest(beyond) ? 0 : beyond.y == Largest(beyond) ? 1 : 2;
  Vector3 normal;
  // The normal points against the ray: moving towards +x, it enters through the -x face.
  normal[axis] = turned.direction[axis] > 0 ? -1 : 1;
  return RaycastHit{.normal = pose.TransformDirection(normal), .distance = *distance};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) { type.Field("radius", &SphereCollider::radius); }

Bounds SphereCollider::bounds() const {
  // Radius 0.5 under scale (1, -3, 2) gives 1.5 on every axis. `Intersect` takes its centre and
  // radius from this box.
  return {transform().TransformPoint(center), Vector3(Largest(glm::abs(transform().lossyScale() * radius)))};
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray) const {
  const Bounds sphere = bounds();
  const float nearest = glm::dot(sphere.center - ray.origin, ray.direction);
  // The radius squared less the squared distance from the centre to the ray; below zero the ray
  // passes by.
  const float halfChordSquared = sphere.extents.x * sphere.extents.x - SqrLength(ray.GetPoint(nearest) - sphere.center);
  if (halfChordSquared < 0) return std::nullopt;
  // With the centre 5 ahead, radius 1 and the ray through the middle, this is 5 - 1 = 4. From
  // inside it is negative, and `Raycast` drops it.
  const float distance = nearest - std::sqrt(halfChordSquared);
  return RaycastHit{.normal = Normalized(ray.GetPoint(distance) - sphere.center), .distance = distance};
}

void Physics::Describe(TypeBuilder<Physics>& type) { type.Static("Raycast", &Raycast).Defaults(kInfinity, -1); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : Service<Physics>().m_Colliders) {
    // The shift binds before the `&`, so a mask of 4 lets in layer 2 alone, and -1 lets in every
    // layer.
    if (!(layerMask >> collider->object().layer() & 1)) continue;
    std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance);
    // At equal distances the collider that was enabled first wins.
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
  }
  return nearest;
}

}  // namespace orbis
