#pragma once

#include <optional>
#include <string>

#include "core/log/log.h"

namespace orbis {

struct FileLoader {
  /// Nothing for a missing file, or for a failure, which it logs.
  static std::optional<std::string> ReadBytesFromFile(const Path& fullname) {
    try {
      if (std::filesystem::is_regular_file(fullname)) return ReadFile(fullname);
    } catch (const std::exception& error) {
      Log::Erro("can not load File {0} err {1}", fullname.string(), error.what());
    }
    return std::nullopt;
  }
};

}  // namespace orbis
