#pragma once

#include "engine/script/bridge/lua_core.h"

// Native values to and from the Lua stack, by their shapes.
namespace orbis {

enum class Leniency {
  /// The value must be just that kind; this is what tells overloads apart.
  Exact,
  /// Also a fraction for an integer, decimal text for a 64-bit one, and a number or a name for an enumeration.
  Typed,
  /// Also a number for a string.
  Argument,
};

/// Pushes one value, or each part of a tuple, and answers how many.
int Push(LuaCore& core, lua_State* L, ValueView value);

/// `to` must be as its type constructs it. False when the value does not fit. A view of a string points into the state.
bool TryRead(LuaCore& core, lua_State* L, int index, ValueView to, Leniency leniency);

/// Throws when the value does not fit.
void Read(LuaCore& core, lua_State* L, int index, ValueView to);

}  // namespace orbis
