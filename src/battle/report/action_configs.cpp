/*
 * Reads config values by key through LuaTableExpand, passing along the default that each key
 * declares.
 */
#include "battle/report/action_configs.h"

#include "core/lua/lua_table_expand.h"

namespace orbis {

template <class T>
T ConfigKey<T>::Read(const LuaTableRef& config) const {
  // For texts `absent` is a string_view, so T(absent) makes the std::string.
  return LuaTableExpand::Get(config, name, T(absent));
}

template struct ConfigKey<int>;
template struct ConfigKey<float>;
template struct ConfigKey<bool>;
template struct ConfigKey<std::string>;

LuaTableRef ConfigTable::Read(const LuaTableRef& config) const { return LuaTableExpand::GetTable(config, name); }

}  // namespace orbis
