#include "core/lua/lua_start_co_call.h"

#include "core/helpers/deferred_calls.h"
#include "core/root/game_controller.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void LuaStartCoCall::Describe(TypeBuilder<LuaStartCoCall>& type) { type.Field("CallName", &LuaStartCoCall::CallName); }

void LuaStartCoCall::Start() {
  DoNextFrame(*this, [this] {
    if (!CallName.empty()) GameController::instance()->LuaCoCall(CallName);
  });
}

}  // namespace orbis
