#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/files.h"

struct zip;

namespace orbis {

/// Beyond any plausible size of one file of content.
inline constexpr uint64_t kLargestZipEntry = uint64_t{512} << 20;

/// An open zip archive, usable from any thread. Whatever is wrong with it is an Error that names it.
class ZipReader {
 public:
  /// Keeps the file open, so it may be replaced or deleted meanwhile.
  explicit ZipReader(const Path& path);
  ZipReader(std::string name, std::string bytes);

  /// The paths of the entries that are not folders, as the archive gives them: not to be trusted.
  const std::vector<std::string>& files() const { return m_Files; }

  /// Checks the entry's CRC, and refuses one that inflates beyond any plausible size.
  std::string Read(const std::string& file, const std::string& password = {}) const;
  /// The same, handing the bytes to `sink` a block at a time. An entry that says it is larger than `limit` is refused
  /// before any byte, and one that turns out to be, before the byte that passes the limit.
  void ReadInto(const std::string& file, const std::function<void(std::string_view block)>& sink,
                const std::string& password = {}, uint64_t limit = kLargestZipEntry) const;

 private:
  void ListFiles();

  std::string m_Name;
  std::string m_Bytes;
  std::unique_ptr<zip, void (*)(zip*)> m_Archive;
  std::vector<std::string> m_Files;
  mutable std::mutex m_Mutex;
};

/// The bytes of each file by its path.
using ZipContents = std::map<std::string, std::string>;

enum class Compression { Stored, Deflated };

/// Writes the archive at `input` again at `output`, as `SafeWrite` does, with every file stored as it is: a block at a
/// time, and checked against its CRC.
void WriteStoredCopy(const Path& input, const Path& output);

/// The bytes of an archive. Without a password, the same contents always give the same bytes; with one, entries are
/// enciphered with AES-256.
std::string WriteZip(const ZipContents& contents, Compression compression, const std::string& password = {});

}  // namespace orbis
