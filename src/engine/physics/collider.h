#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace orbis {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

/// A shape for rays to meet; it follows its transform.
class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& type);

  /// In local space.
  Vector3 center;

  /// The box around the shape, in world space.
  virtual Bounds bounds() const = 0;
  /// Where the ray enters the shape, so nothing from inside it. Tests it even when it is disabled or inactive.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);

 private:
  /// Gives the distance and the normal.
  virtual std::optional<RaycastHit> Intersect(const Ray& ray) const = 0;
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vector3 size{1};

  Bounds bounds() const override;

 private:
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

/// Stays round under an uneven scale, and takes the largest of the three.
class SphereCollider : public Collider {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);

  float radius = 0.5f;

  Bounds bounds() const override;

 private:
  std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

/// Ray tests against all enabled colliders of active objects.
class Physics {
 public:
  static void Describe(TypeBuilder<Physics>& type);

  /// The nearest hit. Bit n of `layerMask` lets in layer n.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = -1);

 private:
  friend class Collider;

  std::vector<Collider*> m_Colliders;
};

}  // namespace orbis
