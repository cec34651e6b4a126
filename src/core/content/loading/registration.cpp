/*
 * Adds the loading components to the type registry under fixed names, with `MonoLoading` ahead of
 * the two steps that name it as their base.
 */
#include "core/content/loading/registration.h"

#include "core/content/loading/loading_set.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterLoadingTypes(TypeRegistry& types) {
  types.Add<MonoLoading, Component>("Game.Loading.MonoLoading").NotExported();
  types.Add<LuaLoading, MonoLoading>("Game.Loading.LuaLoading").NotExported();
  types.Add<SceneLoading, MonoLoading>("Game.Loading.SceneLoading").NotExported();
  types.Add<LoadingSet, Component>("Game.Loading.LoadingSet").NotExported();
}

}  // namespace orbis
