#pragma once

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"

namespace orbis {

/// Hands the events that content wires to it on to the functions of the same names in a Lua table, as co-calls.
class LuaTableBinder : public Component {
 public:
  static void Describe(TypeBuilder<LuaTableBinder>& type);

  void OnButtonClick() { Forward("OnButtonClick"); }
  void OnPointerDown() { Forward("OnPointerDown"); }
  void OnPointerUp() { Forward("OnPointerUp"); }

  LuaTableRef luaTable;

 private:
  void Forward(std::string_view handler);
};

}  // namespace orbis
