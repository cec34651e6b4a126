/*
 * Keeps the one Lua controller of the running engine and the id of the thread that opened it.
 * `Open` sets both, and the static lookups go through the service instance.
 */
#include "core/lua/lua_host.h"

#include "engine/base/error.h"
#include "engine/scene/engine.h"

namespace orbis {

LuaHost& LuaHost::instance() { return Service<LuaHost>(); }

LuaController* LuaHost::controller() { return instance().m_Lua.get(); }

LuaController& LuaHost::Require() {
  LuaController* lua = controller();
  if (!lua) throw Error("there is no Lua state");
  return *lua;
}

LuaFunctionRef LuaHost::GetRawFunction(std::string_view path) {
  const LuaController* lua = controller();
  return lua ? lua->GetRawFunction(path) : LuaFunctionRef();
}

bool LuaHost::IsMainThread() {
  // `Release` leaves the id alone, so the answer stays the same once the state is gone.
  const LuaHost* host = Engine::isRunning() ? CurrentServices().Find<LuaHost>() : nullptr;
  return host && host->m_MainThreadId.load() == std::this_thread::get_id();
}

void LuaHost::Open(std::shared_ptr<LuaController> lua) {
  m_MainThreadId = std::this_thread::get_id();
  m_Lua = std::move(lua);
}

void LuaHost::Release() {
  // The local pointer keeps the controller alive while it closes.
  if (const auto lua = std::exchange(m_Lua, nullptr)) lua->Release();
}

}  // namespace orbis
