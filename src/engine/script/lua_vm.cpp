/*
 * Wraps one Lua state behind a shared `LuaCore`, turning script text into function handles and Lua
 * values into native ones. The methods that answer a new handle push its value inside `Held`,
 * which takes the handle from the top of the stack while its `Entry` is still in scope. Handles
 * that native code has dropped keep their references until `ReleaseDropped` runs, so the counting
 * and collecting methods call it first.
 */
#include "engine/script/lua_vm.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/script/bridge/data_evaluation.h"
#include "engine/script/bridge/export.h"
#include "engine/script/bridge/libraries.h"

namespace orbis {
namespace {

/// A handle to the value that `push` leaves on the stack.
template <class Handle, class Push>
Handle Held(LuaCore& core, const Push& push) {
  const LuaCore::Entry L(core);
  push(L);
  Handle handle;
  core.Hold(L, -1, handle);
  return handle;
}

}  // namespace

LuaVM::LuaVM() : m_Core(std::make_shared<LuaCore>(*this)) {
  OpenLibraries(*m_Core);
  ExportTypes(*m_Core);
}

// Closes explicitly because the core is shared, so letting go of this pointer alone need not end
// it.
LuaVM::~LuaVM() { m_Core->Close(); }

void LuaVM::SetFileLoader(FileLoader loader) { m_Core->fileLoader = std::move(loader); }

LuaFunctionRef LuaVM::Compile(std::string_view text, std::string_view chunkName) {
  return Held<LuaFunctionRef>(*m_Core, [&](lua_State* L) { LoadText(L, text, chunkName); });
}

LuaFunctionRef LuaVM::CompileFile(std::string_view name) {
  // Having no loader counts as finding nothing, and both end in the same error.
  const std::optional<ScriptSource> source = m_Core->fileLoader ? m_Core->fileLoader(name) : std::nullopt;
  if (!source) throw Error("cannot open the script {}", name);
  return Compile(source->text, source->path.empty() ? name : source->path);
}

LuaValue LuaVM::EvaluateData(std::string_view chunk, std::string_view chunkName) {
  const LuaCore::Entry L(*m_Core);
  PushEvaluatedData(*m_Core, L, chunk, chunkName);
  return m_Core->ToValue(L, -1);
}

LuaTableRef LuaVM::globals() const {
  return Held<LuaTableRef>(*m_Core, [](lua_State* L) { lua_pushvalue(L, LUA_GLOBALSINDEX); });
}

LuaTableRef LuaVM::NewTable() {
  return Held<LuaTableRef>(*m_Core, [](lua_State* L) { lua_newtable(L); });
}

LuaValue LuaVM::Find(std::string_view path) const {
  LuaValue value = globals();
  for (const std::string_view step : Split(path, '.')) {
    const LuaTableRef* table = value.If<LuaTableRef>();
    if (!table) return {};
    // `table` points into `value`, so it must be read before the assignment replaces it. For "a.b"
    // the first step reads `a` from the globals and the second reads `b` from that.
    value = table->Get(step);
  }
  return value;
}

void LuaVM::ReleaseDropped() { m_Core->ReleaseDropped(); }

size_t LuaVM::referenceCount() {
  ReleaseDropped();
  return m_Core->referenceCount();
}

void LuaVM::CollectGarbage() {
  const LuaCore::Entry L(*m_Core);
  // What the first round's finalisers let go of is only free in the second.
  for (int round = 0; round < 2; ++round) {
    ReleaseDropped();
    lua_gc(L, LUA_GCCOLLECT, 0);
  }
}

size_t LuaVM::entryPointCount() const { return m_Core->entryPoints.count(); }

size_t LuaVM::memoryBytes() const {
  // Lua gives whole kilobytes and the remaining bytes separately: 3 and 100 make 3172.
  return static_cast<size_t>(lua_gc(state(), LUA_GCCOUNT, 0)) * 1024 + lua_gc(state(), LUA_GCCOUNTB, 0);
}

int LuaVM::stackTop() const { return m_Core->inCall() ? 0 : lua_gettop(state()); }
lua_State* LuaVM::state() const { return m_Core->state(); }

}  // namespace orbis
