/*
 * Ties scene objects to entities. An enabled SceneObjectEntity creates an entity with a SceneLink
 * to its transform, and the object's wrappers write their components to it. The three systems then
 * copy position and rotation from transform to entity or back, for linked entities that carry the
 * matching mark.
 */
#include "engine/ecs/scene_object_entity.h"

#include "engine/ecs/worlds.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

// Position and Rotation are part of the query, so a mark and a link alone are not enough to be
// visited. Entities with an empty link are skipped, because visit takes the transform by
// reference.
template <class Mark, class Visit>
void ForEachLinked(EntityManager& entities, const Visit& visit) {
  entities.ForEach<Mark, SceneLink, Position, Rotation>(
      [&](Entity entity, const Mark&, const SceneLink& link, const Position&, const Rotation&) {
        if (link.transform) visit(entity, *link.transform);
      });
}

void CopyFrom(const Transform& transform, EntityManager& entities, Entity entity) {
  entities.SetComponent(entity, Position{transform.position()});
  entities.SetComponent(entity, Rotation{transform.rotation()});
}

}  // namespace

void ComponentDataWrapperBase::Describe(TypeBuilder<ComponentDataWrapperBase>& type) {
  type.NotExported().Requires<SceneObjectEntity>();
}

// Without a SceneObjectEntity or a live entity nothing is written; the value stays in the wrapper
// until SceneObjectEntity::OnEnable collects it.
void ComponentDataWrapperBase::Publish() {
  const auto* owner = object().GetComponent<SceneObjectEntity>();
  if (EntityManager* entities = owner ? owner->entities() : nullptr) WriteTo(*entities, owner->entity());
}

void SceneObjectEntity::Describe(TypeBuilder<SceneObjectEntity>& type) { type.NotExported(); }

// The weak pointer does not keep the world alive, and a world can be disposed while others still
// hold it, so both are checked before the entity. isCreated() has to come before entities(), which
// throws after disposal. The lock ends on return, so use the result at once and do not store it.
EntityManager* SceneObjectEntity::entities() const {
  const std::shared_ptr<World> world = m_World.lock();
  return world && world->isCreated() && world->entities().Exists(m_Entity) ? &world->entities() : nullptr;
}

void SceneObjectEntity::OnEnable() {
  const std::shared_ptr<World> world = Worlds::Get().active;
  if (!world || !world->isCreated()) return;
  EntityManager& manager = world->entities();
  m_World = world;
  m_Entity = manager.CreateEntity(manager.CreateArchetype<SceneLink>());
  manager.SetComponent(m_Entity, SceneLink{transform()});
  // Wrappers that published before the entity existed had nowhere to write, so their values are
  // handed over here.
  for (const auto* wrapper : object().GetComponents<ComponentDataWrapperBase>()) wrapper->WriteTo(manager, m_Entity);
}

void SceneObjectEntity::OnDisable() {
  // Going through entities() makes this a no-op when the world or the entity has gone first.
  if (EntityManager* manager = entities()) manager->DestroyEntity(m_Entity);
}

void CopyInitialTransformFromSceneObjectSystem::OnUpdate() {
  using Mark = CopyInitialTransformFromSceneObject;
  // Removing a mark changes which components an entity has, so the removals wait until the walk
  // over those entities is done.
  std::vector<Entity> copied;
  ForEachLinked<Mark>(entities(), [&](Entity entity, const Transform& transform) {
    CopyFrom(transform, entities(), entity);
    copied.push_back(entity);
  });
  for (const Entity entity : copied) entities().RemoveComponent<Mark>(entity);
}

void CopyTransformFromSceneObjectSystem::OnUpdate() {
  ForEachLinked<CopyTransformFromSceneObject>(
      entities(), [this](Entity entity, const Transform& transform) { CopyFrom(transform, entities(), entity); });
}

void CopyTransformToSceneObjectSystem::OnUpdate() {
  ForEachLinked<CopyTransformToSceneObject>(entities(), [this](Entity entity, Transform& transform) {
    transform.SetPosition(entities().GetComponent<Position>(entity).value);
    transform.SetRotation(entities().GetComponent<Rotation>(entity).value);
  });
}

}  // namespace orbis
