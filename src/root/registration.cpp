/*
 * Registers the root and the component that drives it; the driver is marked as not exported.
 */
#include "root/registration.h"

#include "engine/reflect/type_builder.h"
#include "root/game_controller_update.h"

namespace orbis {

void RegisterRootTypes(TypeRegistry& types) {
  types.Add<GameController, Component>("GameController");
  types.Add<GameControllerUpdate, Component>("GameControllerUpdate").NotExported();
}

}  // namespace orbis
