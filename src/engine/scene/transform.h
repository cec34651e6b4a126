#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace orbis {

class Scene;

/// A scene object's place: in the hierarchy, and in space relative to its parent.
class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  Transform* parent() const { return m_Parent; }
  Transform& root();
  /// Copy it before a loop that may add, remove or activate objects.
  const std::vector<Transform*>& children() const { return m_Children; }
  int childCount() const { return static_cast<int>(m_Children.size()); }
  /// Throws for an index out of range.
  Transform& GetChild(int index) const;
  /// The descendant at a path of names such as "Body/Head", or null.
  Transform* Find(std::string_view path) const;
  /// The names from the root down to this object, joined by "/".
  std::string path() const;
  /// True for the transform itself too.
  bool IsChildOf(const Transform& ancestor) const;

  /// Becomes the last child; null makes it a root of its scene. Throws for a parent that is the transform itself, lies
  /// below it or is being destroyed.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void DetachChildren();
  int GetSiblingIndex() const;
  /// An index out of range means the nearest end.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  const Vector3& localPosition() const { return m_LocalPosition; }
  const Quaternion& localRotation() const { return m_LocalRotation; }
  const Vector3& localScale() const { return m_LocalScale; }
  Vector3 localEulerAngles() const { return ToEuler(m_LocalRotation); }
  void SetLocalPosition(Vector3 position);
  void SetLocalRotation(Quaternion rotation);
  void SetLocalScale(Vector3 scale);
  void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(FromEuler(angles)); }

  Vector3 position() const { return Vector3(localToWorldMatrix()[3]); }
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return ToEuler(rotation()); }
  /// The scale along its own axes; inexact below a parent that is both turned and unevenly scaled.
  Vector3 lossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 angles) { SetRotation(FromEuler(angles)); }

  Vector3 right() const { return rotation() * kRight; }
  Vector3 up() const { return rotation() * kUp; }
  Vector3 forward() const { return rotation() * kForward; }
  /// Does nothing for a point at its own position.
  void LookAt(Vector3 point, Vector3 up = kUp);

  const Matrix4& localToWorldMatrix() const {
    if (m_Stale) RefreshWorld();
    return m_World;
  }
  /// An axis that is scaled to nothing maps to 0.
  Matrix4 worldToLocalMatrix() const;
  /// Differs from its last value whenever the world matrix may have changed.
  uint32_t worldVersion() const { return localToWorldMatrix(), m_WorldVersion; }

  Vector3 TransformPoint(Vector3 point) const { return MultiplyPoint(localToWorldMatrix(), point); }
  Vector3 TransformVector(Vector3 vector) const { return MultiplyVector(localToWorldMatrix(), vector); }
  Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
  Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - position()); }
  Vector3 InverseTransformVector(Vector3 vector) const;
  Vector3 InverseTransformDirection(Vector3 direction) const { return glm::conjugate(rotation()) * direction; }

 protected:
  // For a kind of transform that works its position out from other values. These run in the middle of a change, in
  // templates and inactive objects too, so they must leave the hierarchy alone.
  /// Someone has set the position, also by `SetParent` keeping the world position.
  virtual void OnLocalPositionSet() {}
  /// It has a new parent, or has just taken a plain transform's place.
  virtual void OnParentSet() {}
  /// The world matrix has changed for the first time since it was last read.
  virtual void OnWorldChanged() {}
  /// Sets the position without `OnLocalPositionSet`.
  void StoreLocalPosition(Vector3 position);

 private:
  friend class Scene;
  friend class SceneObject;
  friend class TreeBuilder;

  void Dismantle() final;
  std::vector<Transform*>& siblings() const;
  void CheckNewParent(const Transform& parent) const;
  void Unlink();
  /// Only moves it in the hierarchy; no component is told.
  void Relink(Transform* parent, Scene& scene);
  /// Takes over the pose and the place in the hierarchy.
  void Succeed(Transform& former);
  void MarkStale();
  void RefreshWorld() const;
  void NotifyChildrenChanged();

  Transform* m_Parent = nullptr;
  std::vector<Transform*> m_Children;
  Vector3 m_LocalPosition;
  Quaternion m_LocalRotation;
  Vector3 m_LocalScale{1};

  mutable Matrix4 m_World;
  mutable Quaternion m_WorldRotation;
  mutable uint32_t m_WorldVersion = 0;
  /// Where it is set, it is set in all descendants too.
  mutable bool m_Stale = true;
};

}  // namespace orbis
