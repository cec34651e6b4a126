#pragma once

#include "engine/script/bridge/lua_core.h"

namespace orbis {

/// Opens the standard libraries, LPeg and cjson, without whatever would let a script reach raw memory or end the
/// process. `print` goes to the console, and `require` to the core's file loader.
void OpenLibraries(LuaCore& core);

/// Pushes the compiled chunk. Throws for a syntax error and for bytecode, which Lua would run unchecked.
void LoadText(lua_State* L, std::string_view text, std::string_view chunkName);

}  // namespace orbis
