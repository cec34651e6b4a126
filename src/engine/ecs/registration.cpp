/*
 * Registers the entity types under their engine names. World declares no Describe of its own, so
 * its two properties are added here, while the other three classes each have one.
 */
#include "engine/ecs/registration.h"

#include "engine/ecs/mesh_instance_renderer.h"
#include "engine/ecs/scene_object_entity.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterEcsTypes(TypeRegistry& types) {
  types.Add<World>("Engine.World").Property("name", &World::name).Property("isCreated", &World::isCreated);
  types.Add<MeshInstanceRenderer>("Engine.MeshInstanceRenderer");
  types.Add<SceneObjectEntity, Component>("Engine.SceneObjectEntity");
  types.Add<ComponentDataWrapperBase, Component>("Engine.ComponentDataWrapperBase");
}

}  // namespace orbis
