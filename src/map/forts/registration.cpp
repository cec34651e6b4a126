/*
 * Registers the fort types by name with the reflection registry; the three scene components are
 * added with `Component`, and `Fort` without it.
 */
#include "map/forts/registration.h"

#include "engine/reflect/type_builder.h"
#include "map/forts/fort_area.h"
#include "map/forts/fort_manager.h"
#include "map/forts/world_build_influence_area.h"

namespace orbis {

void RegisterFortTypes(TypeRegistry& types) {
  types.Add<Fort>("Fort");
  types.Add<FortManager, Component>("FortManager");
  types.Add<FortArea, Component>("FortArea");
  types.Add<WorldBuildInfluenceArea, Component>("WorldBuildInfluenceArea");
}

}  // namespace orbis
