/*
 * Stores Lua tables as text that is itself a Lua chunk, either plain or encrypted, and reads them
 * back by evaluating it. Reads go through FindFile, which looks in this store first and then in
 * the other registered stores. Table writes stay in this store and need an existing folder. A live
 * LuaHost is required from construction on, as the constructor registers the folder with it.
 */
#include "core/stores/lua_file_system.h"

#include "core/crypto/text_cipher.h"
#include "core/lua/lua_controller.h"
#include "core/lua/lua_custom_res_loader.h"
#include "core/lua/lua_host.h"
#include "core/lua/lua_table_text.h"
#include "core/stores/gzip.h"
#include "core/text/text_encoding.h"
#include "engine/assets/build_settings.h"
#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

constexpr size_t kKeySize = 32;

// The path is passed along with the chunk to the Lua state, and the chunk's result is taken as a
// table.
LuaTableRef EvaluateTable(std::string_view chunk, const Path& path) {
  return LuaHost::Require().lua().EvaluateData(chunk, path.string()).As<LuaTableRef>();
}

// The leading "return" makes the text a chunk that yields the table when EvaluateTable runs it.
std::string TableChunk(const LuaTableRef& table) { return "return " + ReadableTableText(table); }

}  // namespace

void LuaFileSystem::Describe(TypeBuilder<LuaFileSystem>& type) {
  type.Constructor<std::string>()
      .Method("ReadString", &LuaFileSystem::ReadString)
      .Method("GZipDecompressString", &LuaFileSystem::GZipDecompressString)
      .Method("ReadTable", &LuaFileSystem::ReadTable)
      .Method("ReadEncryptTable", &LuaFileSystem::ReadEncryptTable)
      .Method("WriteTable", &LuaFileSystem::WriteTable)
      .Method("WriteEncryptTable", &LuaFileSystem::WriteEncryptTable);
}

LuaFileSystem::LuaFileSystem(std::string path)
    : CustomFileSystem(std::move(path)), m_Key(BuildSettings::Text("SaveFileKey")) {
  // The base constructor has already run, so the folder exists and the root has its closing slash
  // by the time it is registered.
  LuaHost::Require().AddStoreFolder(pathRoot());
}

std::optional<std::string> LuaFileSystem::ReadString(std::string_view path) const {
  const std::optional<Path> file = FindFile(path);
  // An empty optional means that no file was found, while an empty file gives an empty string.
  return file ? std::optional(DecodeFileText(ReadFile(*file))) : std::nullopt;
}

std::optional<std::string> LuaFileSystem::GZipDecompressString(std::string_view path) const {
  const std::optional<Path> file = FindFile(path);
  if (!file) return std::nullopt;
  std::string text = GZipDecompress(ReadFile(*file));
  Console::Info("gzip: " + text);
  return text;
}

LuaTableRef LuaFileSystem::ReadTable(std::string_view path) const {
  const std::optional<Path> file = FindFile(path);
  return file ? EvaluateTable(ReadFile(*file), *file) : LuaTableRef();
}

LuaTableRef LuaFileSystem::ReadEncryptTable(std::string_view path) const {
  const std::optional<Path> file = FindFile(path);
  if (!file) return {};
  try {
    // Undoes WriteEncryptTable in reverse order: decode the file's text, decrypt it with the key,
    // then evaluate the chunk.
    return EvaluateTable(TextCipher::DecryptEcb(DecodeFileText(ReadFile(*file)), m_Key), *file);
  } catch (const Error&) {
    // An Error from reading, decrypting or evaluating gives the same empty reference as a missing
    // file, so callers cannot tell these cases apart.
    return {};
  }
}

void LuaFileSystem::WriteTable(const LuaTableRef& t, std::string_view path) const {
  WriteInExistingFolder(path, TableChunk(t));
}

void LuaFileSystem::WriteEncryptTable(const LuaTableRef& t, std::string_view path) const {
  // Checked before anything is encrypted or written, so a key of the wrong length leaves an
  // existing file untouched.
  if (m_Key.size() != kKeySize) throw Error("the build setting SaveFileKey must have {} characters", kKeySize);
  WriteInExistingFolder(path, TextCipher::EncryptEcb(TableChunk(t), m_Key));
}

std::optional<Path> LuaFileSystem::FindFile(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  const std::string file = WithLuaExtension(name);
  std::vector<std::string> folders = LuaHost::Require().storeFolders();
  // This store goes first, so its file wins over one of the same name in another store.
  folders.insert(folders.begin(), pathRoot());

  std::vector<Path> candidates;
  for (const std::string& folder : folders) {
    if (!file.starts_with('/')) {
      candidates.push_back(PathInside(folder, file));
    } else if (file.starts_with(folder)) {
      // A full path counts only for a store that contains it: with folder "/data/Mails/",
      // "/data/Mails/a.lua" becomes "a.lua".
      candidates.push_back(PathInside(folder, file.substr(folder.size())));
    }
  }
  // Reached only with a full path outside every store, since a relative name has at least this
  // store's folder as a candidate. A path inside a store with no file there gives nullopt instead.
  if (candidates.empty()) throw Error("the path \"{}\" leaves the stores", name);
  for (const Path& candidate : candidates) {
    if (std::filesystem::is_regular_file(candidate)) return candidate;
  }
  return std::nullopt;
}

void LuaFileSystem::WriteInExistingFolder(std::string_view path, std::string_view content) const {
  const std::string fullPath = GetFullPath(path);
  // Unlike the inherited Write, this refuses to create folders. CheckDirectoryExsit takes its path
  // as it is, so the full path has to be built first.
  if (!CheckDirectoryExsit(fullPath)) throw Error("cannot write {}: its folder does not exist", fullPath);
  SafeWrite(fullPath, content);
}

}  // namespace orbis
