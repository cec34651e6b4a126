#pragma once

struct lua_State;

namespace orbis {

/// Leaves scripts the part of the debug library that debuggers and profilers use (hooks, the locals and upvalues of
/// scripts' own functions, frames, tracebacks) and takes away whatever reaches the bridge's own values: the registry,
/// the metatables of native objects and sealed classes, the upvalues, frames and environments of native functions and
/// of the bridge's own Lua, and the temporaries that native calls leave in a frame.
void GuardDebugLibrary(lua_State* L);

}  // namespace orbis
