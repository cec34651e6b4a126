#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace orbis {

class TouchableObject;

/// The objects of the world that can be touched, and which of them a ray picks.
class TouchableController : public std::enable_shared_from_this<TouchableController> {
 public:
  static void Describe(TypeBuilder<TouchableController>& type);

  /// The first that is made becomes the `instance`.
  static std::shared_ptr<TouchableController> Create();
  static std::shared_ptr<TouchableController>& instance();
  /// The root's, made on first use; objects that wake while the root is there join it.
  static const std::shared_ptr<TouchableController>& Shared();

  void Add(TouchableObject& obj);
  void Remove(const TouchableObject& obj);
  /// The nearest visible object that is itself active, the earliest added among equals. Null while input is locked.
  Ref<TouchableObject> Raycast(const Ray& ray);

  /// How far a ray reaches.
  float distance = 10000;
  /// The last ray that was cast.
  Ray testRay{{}, {}};

 private:
  std::vector<Ref<TouchableObject>> m_List;
};

/// Says whether some camera saw the renderer beside it in the last frame.
class RendererVisibleChecker : public Component {
 public:
  bool visible() const;
};

/// Makes its object touchable; it joins the root's controller when it wakes.
class TouchableObject : public Component {
 public:
  static void Describe(TypeBuilder<TouchableObject>& type);

  const std::shared_ptr<TouchableController>& Controller() const { return m_Controller; }
  /// Null only leaves the current one.
  void SetParent(std::shared_ptr<TouchableController> newController);
  const Ref<Collider>& TouchCollider() const { return m_TouchCollider; }
  void SetColliderObject(const SceneObject& colliderObject);
  /// Always, without a checker.
  bool visible() const { return !m_VisibleChecker || m_VisibleChecker->visible(); }

  /// Free for the scripts.
  int Tag = 0;

 protected:
  void Awake() override;
  void OnDestroy() override { SetParent(nullptr); }

 private:
  Ref<RendererVisibleChecker> m_VisibleChecker;
  Ref<Collider> m_TouchCollider;

  std::shared_ptr<TouchableController> m_Controller;
};

}  // namespace orbis
