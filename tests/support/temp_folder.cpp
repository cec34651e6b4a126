/*
 * Makes a uniquely named folder below the system's temporary one and removes it at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/error.h"

namespace orbis {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "orbis-test-XXXXXX";
  // Writes the unique name over the X's in place, so `pattern` is the real path afterwards.
  if (!mkdtemp(pattern.data())) throw Error("cannot create {}", pattern);
  m_Path = pattern;
}

TempFolder::~TempFolder() {
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_Path, ignored);
}

Path TempFolder::Write(const Path& relative, std::string_view bytes) const {
  const Path path = m_Path / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace orbis
