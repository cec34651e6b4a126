#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "core/content/update/check_file.h"

// Whatever the check file says, resuming keeps only bytes that the download has, and a second look agrees.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orbis;
  const Path zip = std::filesystem::temp_directory_path() / ("orbis-fuzz-" + std::to_string(getpid()));
  const std::string download(100, '\7');
  std::ofstream(zip) << download;
  std::ofstream(CheckFileOf(zip)) << std::string_view(reinterpret_cast<const char*>(data), size);

  const int64_t kept = GetLastBytes(zip, CheckFileOf(zip));
  const auto length = static_cast<int64_t>(std::filesystem::file_size(zip));
  const bool sound =
      kept >= 0 && kept <= length && length <= std::ssize(download) && kept == GetLastBytes(zip, CheckFileOf(zip));

  std::filesystem::remove(zip);
  ClearCheckFile(CheckFileOf(zip));
  if (!sound) std::abort();
  return 0;
}
