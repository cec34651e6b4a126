#pragma once

#include "engine/ecs/transform_system.h"
#include "engine/ecs/world.h"
#include "engine/scene/transform.h"

namespace orbis {

/// The scene object that an entity stands for.
struct SceneLink {
  Ref<Transform> transform;
};

/// Lets a scene object carry one component of its entity; see `ComponentDataWrapper`.
class ComponentDataWrapperBase : public Component {
 public:
  static void Describe(TypeBuilder<ComponentDataWrapperBase>& type);

 protected:
  /// Passes the value on to the entity, if the object has one now.
  void Publish();

 private:
  friend class SceneObjectEntity;

  virtual void WriteTo(EntityManager& entities, Entity entity) const = 0;
  void Awake() override { Publish(); }
};

/// A described class derives from this, and stores `m_Value`.
template <class T>
class ComponentDataWrapper : public ComponentDataWrapperBase {
 public:
  const T& value() const { return m_Value; }
  void SetValue(const T& value) {
    m_Value = value;
    Publish();
  }

 protected:
  T m_Value{};

 private:
  void WriteTo(EntityManager& entities, Entity entity) const override { entities.AddComponent(entity, m_Value); }
};

/// Gives its scene object an entity in the active world for as long as it is enabled.
class SceneObjectEntity : public Component {
 public:
  static void Describe(TypeBuilder<SceneObjectEntity>& type);

  Entity entity() const { return m_Entity; }
  /// Null while it has no entity.
  EntityManager* entities() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::weak_ptr<World> m_World;
  Entity m_Entity;
};

// An entity with one of these marks, a `SceneLink`, a `Position` and a `Rotation` is served by the system of that name.
struct CopyInitialTransformFromSceneObject {};
struct CopyTransformFromSceneObject {};
struct CopyTransformToSceneObject {};

/// Copies once, and takes the mark away.
class CopyInitialTransformFromSceneObjectSystem : public ComponentSystem {
 private:
  void OnCreate() override { UpdateBefore<EndFrameBarrier>(); }
  void OnUpdate() override;
};

class CopyTransformFromSceneObjectSystem : public ComponentSystem {
 private:
  void OnCreate() override { UpdateBefore<EndFrameTransformSystem>(); }
  void OnUpdate() override;
};

class CopyTransformToSceneObjectSystem : public ComponentSystem {
 private:
  void OnUpdate() override;
};

}  // namespace orbis
