/*
 * Reads, writes, lists and deletes text files below one root folder. Relative paths pass through
 * GetFullPath, which resolves them against the root with PathInside, before they reach the disk.
 * The constructor sets the root and creates it, so later calls can count on a root that ends in a
 * slash.
 */
#include "core/stores/custom_file_system.h"

#include "core/text/text_encoding.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

namespace fs = std::filesystem;

void CustomFileSystem::Describe(TypeBuilder<CustomFileSystem>& type) {
  type.Constructor<std::string>()
      .Property("pathRoot", &CustomFileSystem::pathRoot)
      .Method("GetFullPath", &CustomFileSystem::GetFullPath)
      .Method("Exists", &CustomFileSystem::Exists)
      .Method("Read", &CustomFileSystem::Read)
      .Method("Lines", &CustomFileSystem::Lines)
      .Method("Size", &CustomFileSystem::Size)
      .Method("GetDirectoryFiles", &CustomFileSystem::GetDirectoryFiles)
      .Method("Write", &CustomFileSystem::Write)
      .Method("Delete", &CustomFileSystem::Delete)
      .Method("DeleteAllFiles", &CustomFileSystem::DeleteAllFiles)
      .Method("GetDirectoryPath", &CustomFileSystem::GetDirectoryPath)
      .Method("CheckDirectoryExsit", &CustomFileSystem::CheckDirectoryExsit)
      .Method("CreateDirectory", &CustomFileSystem::CreateDirectory)
      .Method("MakeRootDirectoryExsit", &CustomFileSystem::MakeRootDirectoryExsit);
}

CustomFileSystem::CustomFileSystem(std::string path) : m_PathRoot(std::move(path)) {
  // It would become "/", and `DeleteAllFiles` would take the device with it.
  if (m_PathRoot.empty()) throw Error("a store needs a folder");
  // The slash makes prefix tests stop at a folder boundary: "/data/Mails/" does not match
  // "/data/MailsOld/a".
  if (!m_PathRoot.ends_with('/')) m_PathRoot += '/';
  MakeRootDirectoryExsit();
}

std::string CustomFileSystem::GetFullPath(std::string_view path) const {
  // Makes "/a/b.txt" and "a/b.txt" name the same file; only one slash is dropped.
  if (path.starts_with('/')) path.remove_prefix(1);
  return PathInside(m_PathRoot, path);
}

// True for regular files only, so a folder of that name counts as absent.
bool CustomFileSystem::Exists(std::string_view path) const { return fs::is_regular_file(GetFullPath(path)); }

std::string CustomFileSystem::Read(std::string_view path) const { return DecodeFileText(ReadFile(GetFullPath(path))); }

int CustomFileSystem::Lines(std::string_view path) const {
  // Pairs of "\r\n" must be replaced first; otherwise each would turn into two line ends and count
  // twice.
  const std::string text = ReplaceAll(ReplaceAll(Read(path), "\r\n", "\n"), "\r", "\n");
  const bool lastIsOpen = !text.empty() && !text.ends_with('\n');
  // A last line without a line end still counts: "a\nb" gives 2, "a\n" gives 1 and an empty file
  // gives 0.
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + lastIsOpen;
}

int64_t CustomFileSystem::Size(std::string_view path) const { return fs::file_size(GetFullPath(path)); }

std::vector<std::string> CustomFileSystem::GetDirectoryFiles(std::string_view path) const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(GetFullPath(path))) {
    // Files that IsUnfinishedWrite recognises are left out, so callers do not take them for stored
    // content.
    if (entry.is_regular_file() && !IsUnfinishedWrite(entry.path())) names.push_back(entry.path().filename());
  }
  return names;
}

void CustomFileSystem::Write(std::string_view path, std::string_view content) const {
  SafeWrite(GetFullPath(path), content);
}

void CustomFileSystem::Delete(std::string_view path) const {
  if (Exists(path)) fs::remove(GetFullPath(path));
}

// Takes the root folder itself and its subfolders as well. MakeRootDirectoryExsit can create the
// root again.
void CustomFileSystem::DeleteAllFiles() const { fs::remove_all(m_PathRoot); }

std::string CustomFileSystem::GetDirectoryPath(std::string_view fullPath) const {
  const size_t slash = fullPath.rfind('/');
  // "a/b/c" gives "a/b". Without a slash `rfind` returns npos, so `substr` keeps the whole text;
  // "/a" is kept whole by the test for 0.
  return std::string(slash == 0 ? fullPath : fullPath.substr(0, slash));
}

bool CustomFileSystem::CheckDirectoryExsit(std::string_view fullPath) const {
  return fs::is_directory(GetDirectoryPath(fullPath));
}

void CustomFileSystem::CreateDirectory(std::string_view fullPath) const {
  // For "/" the folder is empty, which stands for the root itself.
  std::string folder = fullPath == "/" ? "" : GetDirectoryPath(fullPath) + "/";
  // Turns a full path into one below the root. With root "/data/store/", "/data/store/a/b.txt"
  // first gives "/data/store/a/" and then "a/". The slash added above lets a file directly in the
  // root match too, leaving an empty folder.
  if (folder.starts_with(m_PathRoot)) folder.erase(0, m_PathRoot.size());
  fs::create_directories(PathInside(m_PathRoot, folder));
}

}  // namespace orbis
