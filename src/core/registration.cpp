/*
 * Enters the core types in the registry, most with just a name and, for components and derived
 * types, a base. Members are listed here only for GameEditorSetting and Vector3Setter.
 */
#include "core/registration.h"

#include "core/clock/game_time.h"
#include "core/helpers/game_editor_setting.h"
#include "core/helpers/utils.h"
#include "core/log/test_log.h"
#include "core/lua/lua_controller.h"
#include "core/lua/lua_start_co_call.h"
#include "core/lua/lua_table_binder.h"
#include "core/scene/vector3_setter.h"
#include "core/stores/lua_file_system.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterCoreTypes(TypeRegistry& types) {
  // The property is static and goes through a getter and setter, so no object is needed to use it.
  types.Add<GameEditorSetting>("GameEditorSetting")
      .StaticProperty("IsEditorMode", &GameEditorSetting::IsEditorMode, &GameEditorSetting::SetEditorMode);
  types.Add<LuaController>("LuaController");
  types.Add<LuaStartCoCall, Component>("LuaStartCoCall");
  types.Add<LuaTableBinder, Component>("LuaTableBinder");
  types.Add<GameTime>("GameTime");
  types.Add<Timer>("Timer");
  types.Add<TestLog, Component>("TestLog").NotExported();
  types.Add<CustomFileSystem>("CustomFileSystem");
  // Follows CustomFileSystem, which it names as its base.
  types.Add<LuaFileSystem, CustomFileSystem>("LuaFileSystem");
  types.Add<Utils>("Utils");
  // Not a component, although its two members are stored.
  types.Add<Vector3Setter>("Vector3Setter")
      .Stored("enable", &Vector3Setter::enable)
      .Stored("value", &Vector3Setter::value)
      .NotExported();
}

}  // namespace orbis
