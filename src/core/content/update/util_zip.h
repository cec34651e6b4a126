#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>

#include "engine/base/files.h"
#include "engine/scene/component.h"

namespace orbis {

/// Zips that are protected by the build's password. Every failure throws.
struct Util_Zip {
  /// The build setting "ZipPassword".
  static std::string Pd();

  /// Takes the ".bytes" files of `dirPath` and its subfolders. Answers `zipPath`.
  static Path CreateZip(const Path& zipPath, const Path& dirPath);
  /// Both overwrite what is there and answer `dirPath`.
  static Path ExtractZip(const Path& zipPath, const Path& dirPath);
  static Path ExtractZip(std::unique_ptr<std::istream> zipStream, const Path& dirPath);
};

/// Fetches such a zip and extracts it in one step.
class Util_DownloadZip : public Component {
 public:
  using Failed = std::function<void(const std::string& error)>;
  using Completed = std::function<void()>;

  /// Either function may be empty.
  void DownloadTo(std::string url, Path targetDirectory, Failed failedDel, Completed completeDel);

 private:
  Routine CoDownloadTo(std::string url, Path targetDirectory, Failed failedDel, Completed completeDel);
};

}  // namespace orbis
