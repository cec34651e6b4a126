#pragma once

#include "engine/script/bridge/direct_call.h"

// Calls from Lua into described members.
namespace orbis {

/// What a script is calling, as a closure remembers it.
struct Binding {
  LuaCore* core;
  const TypeInfo* type;
  std::string_view member;
  std::span<const Callable> overloads;
  bool isStatic;
  /// How many arguments come before the member's own and its instance, as the class does in `Class(...)`.
  int skipped = 0;
  /// Set by `PushBinding` where the member can take the direct road; a call takes the general road when it does not
  /// fit.
  const DirectCall* direct = nullptr;
};

/// Pushes a function that makes the call.
void PushBinding(lua_State* L, const Binding& binding);
/// Makes the call with the stack as its arguments, and answers the number of results. Errors name the class and member.
int Dispatch(lua_State* L, const Binding& binding);

/// Pushes a function that calls a native callback.
void PushCallee(LuaCore& core, lua_State* L, const Signature& signature, std::shared_ptr<Callee> callee);

}  // namespace orbis
