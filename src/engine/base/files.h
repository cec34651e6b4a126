#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Bytes travel as std::string throughout, which is also what they are in Lua. Every failure is an Error with the path.
namespace orbis {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

/// Replaces the file so that, whenever the process or the power dies, it holds either the old bytes or the new.
/// Missing folders are created.
void SafeWrite(const Path& path, std::string_view bytes);

/// A `SafeWrite` whose bytes come a part at a time, so that none of them need be held. The file is replaced only by
/// `Commit`; one that is dropped before leaves nothing.
class SafeFileWriter {
 public:
  explicit SafeFileWriter(Path path);
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;
  ~SafeFileWriter();

  void Write(std::string_view bytes);
  /// Where the bytes gather, for a writer that makes the file itself instead of calling `Write`.
  const Path& temporary() const { return m_Temporary; }
  void Commit();

 private:
  void Open(int flags);
  void Close();

  Path m_Path;
  Path m_Temporary;
  int m_File = -1;
  bool m_Committed = false;
};

/// Whether a file is what an interrupted `SafeWrite` left behind; listings pass over these.
bool IsUnfinishedWrite(const Path& path);

/// `root / relative`, for a path that comes from outside: throws if it is rooted or has a ".." step.
Path PathInside(const Path& root, std::string_view relative);

}  // namespace orbis
