#pragma once

#include "engine/base/files.h"

namespace orbis {

/// The sample game of this checkout, found from where the test program lies below it.
inline Path SampleFolder() {
  Path folder = std::filesystem::read_symlink("/proc/self/exe");
  while (folder != folder.parent_path() && !std::filesystem::exists(folder / "sample/Assets"))
    folder = folder.parent_path();
  return folder / "sample";
}

}  // namespace orbis
