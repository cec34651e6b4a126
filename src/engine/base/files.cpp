#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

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

void WriteToDisk(const Path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  while (!bytes.empty()) {
    const ssize_t written = write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) bytes.remove_prefix(written);
  }
  if (fsync(file.number()) != 0) Fail("write", path);
}

}  // namespace

std::string ReadFile(const Path& path) {
  const Descriptor file(path, O_RDONLY);
  std::string bytes;
  std::array<char, 65536> block;
  while (const ssize_t count = read(file.number(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(block.data(), count);
  }
  return bytes;
}

void SafeWrite(const Path& path, std::string_view bytes) {
  const Path folder = std::filesystem::absolute(path).parent_path();
  // A fixed name, so that the next write clears what a killed one left.
  const Path temporary = Path(path).concat(kUnfinishedExtension);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  try {
    WriteToDisk(temporary, bytes);
    if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const Error&) {
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  // The rename itself only lasts once the folder has reached the disk.
  fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).number());
}

bool IsUnfinishedWrite(const Path& path) { return path.extension() == kUnfinishedExtension; }

Path PathInside(const Path& root, std::string_view relative) {
  const Path path(relative);
  const bool leaves = path.has_root_path() || relative.find('\0') != std::string_view::npos ||
                      std::find(path.begin(), path.end(), "..") != path.end();
  if (leaves) throw Error("the path \"{}\" leaves its folder", relative);
  return root / path;
}

}  // namespace orbis
