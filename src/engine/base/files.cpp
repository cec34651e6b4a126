/*
 * Reads whole files, replaces them by way of a temporary file beside the target, and checks
 * relative paths. A write gathers its bytes in the temporary file, syncs them there and then
 * renames it over the target, so readers meet either the old content or the new. The writer's
 * destructor removes the temporary file if Commit did not get past the rename.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "engine/base/error.h"

namespace orbis {
namespace {

constexpr std::string_view kUnfinishedExtension = ".unfinished";

[[noreturn]] void Fail(std::string_view action, const Path& path) {
  throw Error("cannot {} {}: {}", action, path.string(), std::generic_category().message(errno));
}

class Descriptor {
 public:
  Descriptor(const Path& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (m_Number < 0) Fail("open", path);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(m_Number); }

  int number() const { return m_Number; }

 private:
  int m_Number;
};

}  // namespace

std::string ReadFile(const Path& path) {
  const Descriptor file(path, O_RDONLY);
  std::string bytes;
  std::array<char, 65536> block;
  while (const ssize_t count = read(file.number(), block.data(), block.size())) {
    // A signal can interrupt the read before any bytes arrive; that is retried, while a count of 0
    // means the end and stops the loop.
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(block.data(), count);
  }
  return bytes;
}

void SafeWrite(const Path& path, std::string_view bytes) {
  SafeFileWriter writer(path);
  writer.Write(bytes);
  writer.Commit();
}

SafeFileWriter::SafeFileWriter(Path path)
    : m_Path(std::move(path)),
      // A fixed name, so that the next write clears what a killed one left.
      m_Temporary(Path(m_Path).concat(kUnfinishedExtension)) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::absolute(m_Path).parent_path(), ignored);
}

SafeFileWriter::~SafeFileWriter() {
  Close();
  std::error_code ignored;
  if (!m_Committed) std::filesystem::remove(m_Temporary, ignored);
}

void SafeFileWriter::Open(int flags) {
  if (m_File >= 0) return;
  m_File = open(m_Temporary.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (m_File < 0) Fail("open", m_Temporary);
}

void SafeFileWriter::Close() {
  if (m_File >= 0) close(std::exchange(m_File, -1));
}

void SafeFileWriter::Write(std::string_view bytes) {
  // Truncates on the first call alone: later ones find m_File open and carry on where the last
  // stopped.
  Open(O_WRONLY | O_CREAT | O_TRUNC);
  while (!bytes.empty()) {
    const ssize_t written = write(m_File, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", m_Path);
    if (written > 0) bytes.remove_prefix(written);
  }
}

void SafeFileWriter::Commit() {
  // Opened anew if another writer has made the file, and made if nothing has been written.
  Open(O_WRONLY | O_CREAT);
  // The bytes must be on disk before the rename, or a power cut could leave the new name on an
  // empty file.
  if (fsync(m_File) != 0) Fail("write", m_Path);
  Close();
  if (rename(m_Temporary.c_str(), m_Path.c_str()) != 0) Fail("replace", m_Path);
  m_Committed = true;
  // The rename itself only lasts once the folder has reached the disk.
  fsync(Descriptor(std::filesystem::absolute(m_Path).parent_path(), O_RDONLY | O_DIRECTORY).number());
}

bool IsUnfinishedWrite(const Path& path) { return path.extension() == kUnfinishedExtension; }

Path PathInside(const Path& root, std::string_view relative) {
  const Path path(relative);
  // Joining a rooted path would discard root, and a zero byte would cut the name short in system
  // calls. Steps are compared whole, so "a..b" passes while "a/../b" throws.
  const bool leaves = path.has_root_path() || relative.find('\0') != std::string_view::npos ||
                      std::find(path.begin(), path.end(), "..") != path.end();
  if (leaves) throw Error("the path \"{}\" leaves its folder", relative);
  return root / path;
}

}  // namespace orbis
