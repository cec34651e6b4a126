#pragma once

#include "engine/base/error.h"
#include "engine/script/lua_value.h"

namespace orbis {

/// The value under `key` as text; throws when there is none.
inline std::string RequiredText(const LuaTableRef& table, std::string_view key) {
  const LuaValue value = table.Get(key);
  if (value.isNil()) throw Error("the table has no \"{}\"", key);
  return value.ToString();
}

}  // namespace orbis
