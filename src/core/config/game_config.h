#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/toml_table.h"

namespace orbis {

/// The game configuration: the built-in TOML text "TomlGameConfig", usable from any thread.
struct GameConfig {
  /// Parsed on first use; throws, and tries again next time, when that fails.
  static TomlTable Table();
  /// False, with a logged error, when the key holds no boolean.
  static bool Bool(std::string_view key);
  /// Any value in its text form; nothing for a missing key or, with a logged error, for a configuration that does not
  /// parse.
  static std::optional<std::string> Text(std::string_view key);
};

}  // namespace orbis
