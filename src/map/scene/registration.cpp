/*
 * Enters the map's scene components into the type registry, each under a name and with Component
 * as its base. The plain components have their stored fields and methods bound here, in the chain
 * after Add. SceneLoader and TestBuilding list theirs in their own Describe instead.
 */
#include "map/scene/registration.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "map/scene/combine_meshes.h"
#include "map/scene/scene_loader.h"
#include "map/scene/skinned_character_combiner.h"
#include "map/scene/sprite_animation.h"
#include "map/scene/test_building.h"
#include "map/scene/unpause_particle_system.h"
#include "map/scene/world_name_patch.h"

namespace orbis {

void RegisterMapSceneTypes(TypeRegistry& types) {
  types.Add<SceneLoader, Component>("Game.Scene.SceneLoader");
  types.Add<UnpauseParticleSystem, Component>("UnpauseParticleSystem").NotExported();
  types.Add<WorldNamePatch, Component>("WorldNamePatch")
      .Method("DoPatch", &WorldNamePatch::DoPatch)
      .Method("UnPatch", &WorldNamePatch::UnPatch)
      .NotExported();
  // Not marked NotExported here, because its own Describe does that.
  types.Add<TestBuilding, Component>("TestBuilding");
  types.Add<SpriteAnimation, Component>("SpriteAnimation").Stored("frames", &SpriteAnimation::frames).NotExported();
  types.Add<SkinnedCharacterCombiner, Component>("SkinnedCharacterCombiner").NotExported();
  types.Add<CombineMeshes, Component>("CombineMeshes")
      .Stored("isDestroyChildren", &CombineMeshes::isDestroyChildren)
      .NotExported();
}

}  // namespace orbis
