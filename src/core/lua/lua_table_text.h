#pragma once

#include <string>

namespace orbis {

class LuaTableRef;

/// The table as a Lua expression, one entry a line. Throws for a table that contains itself.
std::string TableText(const LuaTableRef& table);

/// The same for a file: also throws when the text would not read back as data.
std::string ReadableTableText(const LuaTableRef& table);

}  // namespace orbis
