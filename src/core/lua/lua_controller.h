#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/base/files.h"
#include "engine/script/lua_vm.h"

namespace orbis {

/// The game's Lua state, and the native side's door into it; main thread only. Names are dotted paths from the globals,
/// and a Lua error is an `Error` with the script's traceback.
class LuaController {
 public:
  static void Describe(TypeBuilder<LuaController>& type);

  /// `is64Bit` chooses the script bundle.
  explicit LuaController(bool is64Bit = sizeof(void*) == 8);

  LuaController(const LuaController&) = delete;
  LuaController& operator=(const LuaController&) = delete;
  ~LuaController();
  /// Closes the state: its handles turn empty, the beats do nothing and all else throws.
  void Release();
  LuaVM& lua() const;

  template <class R = void>
  R DoFile(std::string_view filename) {
    return lua().DoFile<R>(filename);
  }

  template <class R = void>
  R DoString(std::string_view text) {
    return lua().DoString<R>(text, "LuaState");
  }

  /// Runs the bytes as code. For a file or a message, use `LuaVM::EvaluateData`.
  template <class R = void>
  R LuaLoadBuffer(std::string_view bytes, std::string_view chunkName) {
    return lua().DoString<R>(bytes, chunkName);
  }

  /// For a miss these two write a warning and answer an empty handle.
  LuaFunctionRef GetRawFunction(std::string_view name) const;
  LuaTableRef GetTable(std::string_view path) const;
  LuaValue Get(std::string_view path) const { return lua().Find(path); }
  /// Throws unless all of the path but its last step names a table.
  void Set(std::string_view path, const LuaValue& value);
  LuaTableRef NewTable() { return lua().NewTable(); }

  /// The calls throw when there is no such function.
  template <class... Arguments>
  void Call(std::string_view name, const Arguments&... arguments) {
    Invoke<LuaValue>(name, arguments...);
  }
  /// Spreads the values over the function's parameters.
  void Call(std::string_view name, std::span<const LuaValue> arguments) { InvokeWith(name, arguments); }

  template <class R, class... Arguments>
  R Invoke(std::string_view name, const Arguments&... arguments) {
    R result = RequireFunction(name).Call<R>(arguments...);
    CheckTop();
    return result;
  }

  /// Spreads the arguments and answers every result.
  std::vector<LuaValue> InvokeWith(std::string_view name, std::span<const LuaValue> arguments);

  /// Throws for anything but a table.
  static LuaTableRef ConvertDataController(const LuaValue& data);
  /// Stores each plain value as text. In an array, objects count from 0 and other values from 1.
  static void FromJson(const LuaTableRef& table, const nlohmann::json& node);
  /// Keeps the old file and throws if the table would not read back.
  void Serialize(const Path& path, const LuaTableRef& table);
  /// Reads the file as data; empty when there is none.
  LuaTableRef Deserialize(const Path& path);

  /// The folders in which the file stores look for each other's files. `require` never does.
  const std::vector<std::string>& storeFolders() const { return m_StoreFolders; }
  void AddStoreFolder(const std::string& folder);

  void Update();
  void LateUpdate() { ReleaseDropped(); }
  void FixedUpdate() { ReleaseDropped(); }
  /// Whether the Lua stack is empty, as it should be between calls; writes an error if not.
  bool CheckTop() const;

 private:
  LuaFunctionRef RequireFunction(std::string_view name) const;
  void ReleaseDropped();

  std::unique_ptr<LuaVM> m_LuaState = std::make_unique<LuaVM>();
  std::vector<std::string> m_StoreFolders;
};

}  // namespace orbis
