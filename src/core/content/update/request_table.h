#pragma once

#include "engine/script/lua_value.h"

namespace orbis {

/// The table in which a script follows an update operation. The operation may outlive the table's Lua state, and
/// then writes to nothing.
class RequestTable {
 public:
  explicit RequestTable(LuaTableRef table) : m_Table(std::move(table)) {}

  /// Empty when absent.
  std::string Text(std::string_view key) const { return m_Table.Get<std::string>(key, ""); }
  /// 0 when absent.
  int64_t Integer(std::string_view key) const { return m_Table.Get<int64_t>(key, 0); }

  template <class T>
  void Set(std::string_view key, const T& value) const {
    if (m_Table) m_Table.Set(key, value);
  }

  /// Sets "finished", and "error" only for a failure.
  void Finish(bool succeeded) const {
    if (!succeeded) Set("error", true);
    Set("finished", true);
  }

 private:
  LuaTableRef m_Table;
};

}  // namespace orbis
