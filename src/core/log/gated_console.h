#pragma once

#include <string_view>

#include "engine/base/console.h"

namespace orbis {

/// The console for the framework's own lines, which pass only while the game configuration's "IsEnableLog" is true.
/// The key is read at each line, from any thread.
struct GatedConsole {
  static bool IsOpen();
  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
};

}  // namespace orbis
