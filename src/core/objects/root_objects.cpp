/*
 * Reaches the engine's RootObjects through Service and turns a missing root into an error, so
 * callers of Root need no null test.
 */
#include "core/objects/root_objects.h"

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {

RootObjects& RootObjects::instance() { return Service<RootObjects>(); }

SceneObject& RootObjects::Root() {
  if (const Ref<SceneObject> root = instance().root) return *root;
  throw Error("there is no game root");
}

}  // namespace orbis
