/*
 * Defers the co-call to the next frame. `CallName` is read only then, so a name set after `Start`
 * still counts.
 */
#include "core/lua/lua_start_co_call.h"

#include "core/lua/co_call_runner.h"
#include "core/scene/deferred_calls.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void LuaStartCoCall::Describe(TypeBuilder<LuaStartCoCall>& type) { type.Field("CallName", &LuaStartCoCall::CallName); }

void LuaStartCoCall::Start() {
  DoNextFrame(*this, [this] {
    if (!CallName.empty()) CoCallRunner::instance().LuaCoCall(CallName);
  });
}

}  // namespace orbis
