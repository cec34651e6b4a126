#include "map/scene/registration.h"

#include "engine/reflect/type_builder.h"
#include "map/scene/scene_loader.h"

namespace orbis {

void RegisterMapSceneTypes(TypeRegistry& types) { types.Add<SceneLoader, Component>("Game.Scene.SceneLoader"); }

}  // namespace orbis
