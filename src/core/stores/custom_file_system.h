#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbis {

template <class T>
class TypeBuilder;

/// A folder of text files. Paths lie below its root, with or without one leading "/"; one that leaves it is an error,
/// as is a missing file or folder unless said otherwise.
class CustomFileSystem {
 public:
  static void Describe(TypeBuilder<CustomFileSystem>& type);

  /// Creates the folder when it is missing.
  explicit CustomFileSystem(std::string path);
  virtual ~CustomFileSystem() = default;

  /// Ends in "/".
  const std::string& pathRoot() const { return m_PathRoot; }
  std::string GetFullPath(std::string_view path) const;

  bool Exists(std::string_view path) const;
  std::string Read(std::string_view path) const;
  int Lines(std::string_view path) const;
  int64_t Size(std::string_view path) const;
  /// The names of the files directly in that folder.
  std::vector<std::string> GetDirectoryFiles(std::string_view path) const;

  /// A safe write, which creates the missing folders.
  void Write(std::string_view path, std::string_view content) const;
  /// Neither minds what is missing.
  void Delete(std::string_view path) const;
  void DeleteAllFiles() const;

  /// The text before the last "/"; all of it when there is none but a leading one.
  std::string GetDirectoryPath(std::string_view fullPath) const;
  /// Whether `GetDirectoryPath(fullPath)` exists; the path is taken as it is.
  bool CheckDirectoryExsit(std::string_view fullPath) const;
  /// Creates `GetDirectoryPath(fullPath)`, for a path below the root or a full path inside it.
  void CreateDirectory(std::string_view fullPath) const;
  void MakeRootDirectoryExsit() const { CreateDirectory("/"); }

 private:
  std::string m_PathRoot;
};

}  // namespace orbis
