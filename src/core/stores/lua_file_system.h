#pragma once

#include <optional>

#include "core/stores/custom_file_system.h"
#include "engine/base/files.h"
#include "engine/script/lua_value.h"

namespace orbis {

/// A store of Lua tables as text, plain or enciphered, which are read back as data and never run as code. The reads
/// find only files that end in ".lua", first in this store and then in the others, and answer nothing for a missing
/// one.
class LuaFileSystem : public CustomFileSystem {
 public:
  static void Describe(TypeBuilder<LuaFileSystem>& type);

  /// Needs the game's Lua state.
  explicit LuaFileSystem(std::string path);

  std::optional<std::string> ReadString(std::string_view path) const;
  std::optional<std::string> GZipDecompressString(std::string_view path) const;
  LuaTableRef ReadTable(std::string_view path) const;
  /// Also empty for a file that is damaged or has another key.
  LuaTableRef ReadEncryptTable(std::string_view path) const;

  /// These create no folder. They throw, and keep the old file, for a table that would not read back.
  void WriteTable(const LuaTableRef& t, std::string_view path) const;
  void WriteEncryptTable(const LuaTableRef& t, std::string_view path) const;

 private:
  std::optional<Path> FindFile(std::string_view name) const;
  void WriteInExistingFolder(std::string_view path, std::string_view content) const;

  std::string m_Key;
};

}  // namespace orbis
