/*
 * Registers the two march line components with the reflection registry, `LineManager` under a name
 * with a "Game.Map." prefix.
 */
#include "map/lines/registration.h"

#include "engine/reflect/type_builder.h"
#include "map/lines/line_grow_twinkle.h"
#include "map/lines/line_manager.h"

namespace orbis {

void RegisterMarchLineTypes(TypeRegistry& types) {
  types.Add<LineManager, Component>("Game.Map.LineManager");
  types.Add<LineGrowTwinkle, Component>("LineGrowTwinkle");
}

}  // namespace orbis
