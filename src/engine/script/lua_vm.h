#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/script/lua_value.h"

struct lua_State;

namespace orbis {

class LuaCore;

/// The text of a script, and the name that its errors and tracebacks give it.
struct ScriptSource {
  /// Implicit, so that a loader that knows no better may answer the text alone.
  ScriptSource(std::string source, std::string name = {}) : text(std::move(source)), path(std::move(name)) {}

  std::string text;
  /// Empty for the name that it was asked by.
  std::string path;
};

/// One Lua state with the standard libraries, LPeg, cjson and every registered type. Scripts cannot load bytecode or
/// native code in it. Several may live at once. One that is destroyed from inside its own script closes when that
/// returns.
class LuaVM {
 public:
  /// The source of a file or of a module, or nothing when there is none.
  using FileLoader = std::function<std::optional<ScriptSource>(std::string_view name)>;

  LuaVM();
  LuaVM(const LuaVM&) = delete;
  LuaVM& operator=(const LuaVM&) = delete;
  ~LuaVM();

  /// The only place where `DoFile` and `require` look. `require("a")` asks for "a", then for "a.init".
  void SetFileLoader(FileLoader loader);

  LuaFunctionRef Compile(std::string_view text, std::string_view chunkName);
  LuaFunctionRef CompileFile(std::string_view name);

  template <class R = void>
  R DoString(std::string_view text, std::string_view chunkName = "LuaState") {
    return Compile(text, chunkName).Call<R>();
  }

  template <class R = void>
  R DoFile(std::string_view name) {
    return CompileFile(name).Call<R>();
  }

  /// The result of a chunk that is data from outside ("return {...}"). It runs in a state of its own that holds only
  /// the exported enumerations, within budgets of work and memory; the result is copied here and may not hold
  /// functions.
  LuaValue EvaluateData(std::string_view chunk, std::string_view chunkName);

  LuaTableRef globals() const;
  LuaTableRef NewTable();
  /// The value at a dotted path from the globals; nil when a step leads nowhere.
  LuaValue Find(std::string_view path) const;

  /// Frees the references of handles that have been dropped. Making a handle does so too.
  void ReleaseDropped();
  /// How many values native code holds.
  size_t referenceCount();
  /// How many bound members have a native function of their own, which finds their binding without asking Lua.
  size_t entryPointCount() const;
  void CollectGarbage();
  size_t memoryBytes() const;
  /// How many values were left on the stack outside any call; anything but 0 is a fault of a user of `state`.
  int stackTop() const;

  /// For the Lua host alone.
  lua_State* state() const;

 private:
  std::shared_ptr<LuaCore> m_Core;
};

}  // namespace orbis
