/*
 * Owns the game's Lua state and lets native code find, set and call things in it by name, and move
 * tables to and from files. Lookups and calls reach the state through `lua()`, which throws once
 * it is released, while the per-frame methods test the pointer themselves. A lookup that misses
 * gives an empty handle, which `RequireFunction` turns into an error for the calls.
 */
#include "core/lua/lua_controller.h"

#include <nlohmann/json.hpp>

#include "core/clock/time_watcher.h"
#include "core/lua/lua_custom_res_loader.h"
#include "core/lua/lua_table_expand.h"
#include "core/lua/lua_table_text.h"
#include "core/lua/script_watch.h"
#include "core/text/text_encoding.h"
#include "engine/base/console.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

// A value of another type counts as missing: asking for a function where a table is stored gives
// the warning and an empty handle.
template <class Handle>
Handle FindOrWarn(const LuaVM& vm, std::string_view kind, std::string_view path) {
  const LuaValue found = vm.Find(path);
  if (found.If<Handle>()) return *found.If<Handle>();
  Console::Warning(fmt::format("Lua {} {} does not exist", kind, path));
  return {};
}

// Text comes without its quotes, and other plain values as JSON writes them, such as "true", "1.5"
// or "null". A nested object or array becomes empty text.
std::string PlainText(const nlohmann::json& value) {
  if (value.is_structured()) return "";
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void LuaController::Describe(TypeBuilder<LuaController>& type) {
  type.Method("DoFile", &LuaController::DoFile<LuaValue>)
      .Method("DoString", &LuaController::DoString<LuaValue>)
      .Method("Serialize", &LuaController::Serialize)
      .Method("Deserialize", &LuaController::Deserialize);
}

LuaController::LuaController(bool is64Bit) {
  LuaCustomResLoader loader(true);
  if (is64Bit) loader.luaBundleName = "luascripts64";
  // The lambda keeps its own copy of the loader, so the bundle name has to be set before this
  // line.
  m_LuaState->SetFileLoader([loader](std::string_view name) { return loader.Find(name); });
  TimeWatcher::instance().Start();
}

LuaController::~LuaController() { Release(); }

// May be called more than once, as the destructor does after an explicit release: the second call
// finds no state to detach.
void LuaController::Release() {
  // A watchdog must not reach a state that is gone.
  if (m_LuaState) ScriptWatch::Detach(m_LuaState->state());
  m_LuaState = nullptr;
}

LuaVM& LuaController::lua() const {
  if (!m_LuaState) throw Error("the Lua state has been released");
  return *m_LuaState;
}

LuaFunctionRef LuaController::GetRawFunction(std::string_view name) const {
  return FindOrWarn<LuaFunctionRef>(lua(), "function", name);
}

LuaTableRef LuaController::GetTable(std::string_view path) const {
  return FindOrWarn<LuaTableRef>(lua(), "table", path);
}

void LuaController::Set(std::string_view path, const LuaValue& value) {
  const size_t dot = path.rfind('.');
  // "a.b.c" is split at its last dot into the holder "a.b" and the key "c". Without a dot the
  // holder is the globals, and `npos + 1` wraps to 0 below, which makes the whole path the key.
  const LuaValue holder = dot == std::string_view::npos ? LuaValue(lua().globals()) : Get(path.substr(0, dot));
  if (!holder.If<LuaTableRef>()) throw Error("cannot set {}: {} is no table", path, path.substr(0, dot));
  holder.If<LuaTableRef>()->Set(path.substr(dot + 1), value);
}

std::vector<LuaValue> LuaController::InvokeWith(std::string_view name, std::span<const LuaValue> arguments) {
  std::vector<LuaValue> results = RequireFunction(name).Invoke(arguments);
  CheckTop();
  return results;
}

LuaTableRef LuaController::ConvertDataController(const LuaValue& data) {
  const auto* table = data.If<LuaTableRef>();
  // Nil and an empty table handle both count as null here. A number gets past this test and fails
  // the next, which names its type.
  if (data.isNil() || (table && !*table)) throw Error("Convert LuaDataController with null data !");
  if (!table) throw Error("{} is not a LuaTable!", ShapeName(*data.view().shape));
  return *table;
}

void LuaController::FromJson(const LuaTableRef& table, const nlohmann::json& node) {
  if (node.is_object()) {
    for (const auto& member : node.items()) table.Set(member.key(), PlainText(member.value()));
  }
  // Only objects directly inside an array are followed down. An array within an array is stored as
  // empty text, and a node that is neither object nor array leaves the table as it was.
  for (int index = 0; node.is_array() && index < std::ssize(node); ++index) {
    if (node[index].is_object()) {
      FromJson(LuaTableExpand::CreateTable(table, index), node[index]);
    } else {
      table.Set(index + 1, PlainText(node[index]));
    }
  }
}

// The text is made in full before the write begins, so an error in making it leaves the file
// untouched.
void LuaController::Serialize(const Path& path, const LuaTableRef& table) { SafeWrite(path, ReadableTableText(table)); }

LuaTableRef LuaController::Deserialize(const Path& path) {
  if (!std::filesystem::is_regular_file(path)) return {};
  // The file holds a bare table, and "return" in front makes it a chunk that yields one.
  return lua().EvaluateData("return " + DecodeFileText(ReadFile(path)), path.string()).As<LuaTableRef>();
}

void LuaController::AddStoreFolder(const std::string& folder) {
  // A folder added twice keeps its first place, so the order is that of first adding.
  if (std::find(m_StoreFolders.begin(), m_StoreFolders.end(), folder) == m_StoreFolders.end()) {
    m_StoreFolders.push_back(folder);
  }
}

void LuaController::Update() {
  ReleaseDropped();
  CheckTop();
}

bool LuaController::CheckTop() const {
  // A released state counts as an empty stack and passes.
  const int top = m_LuaState ? m_LuaState->stackTop() : 0;
  if (top != 0) Console::Error(fmt::format("Lua stack top is {}", top));
  return top == 0;
}

LuaFunctionRef LuaController::RequireFunction(std::string_view name) const {
  // A miss leaves a warning on the console as well as the error thrown here.
  LuaFunctionRef function = GetRawFunction(name);
  if (!function) throw Error("can`t find lua function {}", name);
  return function;
}

void LuaController::ReleaseDropped() {
  if (m_LuaState) m_LuaState->ReleaseDropped();
}

}  // namespace orbis
