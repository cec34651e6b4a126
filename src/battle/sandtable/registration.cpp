/*
 * Enters the sand table's types in the registry by name: the team enum with its two values, then
 * each class with its base.
 */
#include "battle/sandtable/registration.h"

#include "battle/sandtable/battle_controller.h"
#include "battle/sandtable/unit_target_getter.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterSandTableTypes(TypeRegistry& types) {
  types.AddEnum<Team>("Team", {{"Player", Team::Player}, {"Enemy", Team::Enemy}});
  types.Add<Unit, Component>("Unit");
  types.Add<BattleController, Component>("BattleController");
  types.Add<UnitTargetGetter, NodeGetter>("UnitTargetGetter").NotExported();
}

}  // namespace orbis
