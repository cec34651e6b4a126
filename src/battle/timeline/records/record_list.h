#pragma once

#include <memory>
#include <vector>

#include "core/lua/lua_table_expand.h"
#include "engine/base/error.h"

namespace orbis {

/// Records are shared by whoever needs them. None in a list is null.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

/// Null for an index out of range.
template <class Record>
std::shared_ptr<Record> RecordAt(const RecordList<Record>& records, int index) {
  return index >= 0 && index < std::ssize(records) ? records[index] : nullptr;
}

/// Makes the list a record for each value of the table under `key`, built from it and from `further`. Leaves the list
/// alone when there is no such table, and throws for a value that is no table.
template <class Record, class... Further>
void ReadRecords(const LuaTableRef& table, const char* key, RecordList<Record>& records, Further... further) {
  const LuaTableRef values = LuaTableExpand::GetTable(table, key);
  if (!values) return;
  records.clear();
  for (const std::pair<LuaValue, LuaValue>& entry : LuaTableExpand::ToHashtable(values)) {
    const auto* value = entry.second.If<LuaTableRef>();
    if (!value) throw Error("entry {} of \"{}\" is no table", entry.first.ToString(), key);
    records.push_back(std::make_shared<Record>(*value, further...));
  }
}

}  // namespace orbis
