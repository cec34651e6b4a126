/*
 * Passes button and pointer events on to a Lua table. The handlers share `Forward`, which looks
 * the function up at each event, so scripts may replace it at any time.
 */
#include "core/lua/lua_table_binder.h"

#include "core/lua/co_call_runner.h"
#include "core/lua/lua_table_expand.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void LuaTableBinder::Describe(TypeBuilder<LuaTableBinder>& type) {
  type.Property("luaTable", &LuaTableBinder::luaTable)
      .Method("OnButtonClick", &LuaTableBinder::OnButtonClick)
      .Method("OnPointerDown", &LuaTableBinder::OnPointerDown)
      .Method("OnPointerUp", &LuaTableBinder::OnPointerUp);
}

void LuaTableBinder::Forward(std::string_view handler) {
  if (!luaTable) return;
  if (const LuaFunctionRef function = LuaTableExpand::GetLuaFunction(luaTable, handler)) {
    // The table goes along as the argument, like `self`.
    CoCallRunner::instance().LuaCoCall(function, luaTable);
  }
}

}  // namespace orbis
