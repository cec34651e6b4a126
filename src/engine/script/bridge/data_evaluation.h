#pragma once

#include "engine/script/bridge/lua_core.h"

namespace orbis {

/// Runs the chunk in a bare state of its own and pushes a copy of its result; see `LuaVM::EvaluateData`.
void PushEvaluatedData(LuaCore& core, lua_State* L, std::string_view chunk, std::string_view chunkName);

}  // namespace orbis
