/*
 * Enters `GameTools` in the caller's type registry under its script name.
 */
#include "ui/tools/registration.h"

#include "engine/reflect/type_builder.h"
#include "ui/tools/game_tools.h"

namespace orbis {

void RegisterToolTypes(TypeRegistry& types) { types.Add<GameTools>("Game.GameTools"); }

}  // namespace orbis
