/*
 * Resolves a handle to its slot, where vm() and slot() throw for an empty handle, naming either
 * nil or the closed state as the cause.
 */
#include "engine/script/lua_handle.h"

#include "engine/base/error.h"
#include "engine/script/bridge/lua_core.h"

namespace orbis {

LuaHandle::operator bool() const { return m_Slot && m_Slot->core->open(); }
LuaVM& LuaHandle::vm() const { return slot().core->vm(); }
const void* LuaHandle::identity() const { return *this ? m_Slot->identity : nullptr; }

const LuaSlot& LuaHandle::slot() const {
  if (!*this) throw Error(m_Slot ? "the Lua state has been closed" : "a Lua value that is needed is nil");
  return *m_Slot;
}

}  // namespace orbis
