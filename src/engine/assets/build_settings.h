#pragma once

#include "engine/assets/toml_table.h"

namespace orbis {

/// The keys, ids and addresses of Resources/BuildSettings.toml, readable from any thread. They belong in no log, and
/// scripts cannot reach them. A game without the file has no settings.
class BuildSettings {
 public:
  BuildSettings();
  /// For an engine that is given its settings instead of reading them.
  explicit BuildSettings(std::string_view toml);

  static const TomlTable& table();
  /// Empty for a key that is absent.
  static std::string Text(std::string_view key) { return table().Text(key).value_or(""); }

 private:
  TomlTable m_Table;
};

}  // namespace orbis
