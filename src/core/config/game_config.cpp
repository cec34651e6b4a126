/*
 * Answers questions about a TOML text that is parsed once and kept in a shared service. Each read
 * goes through `Table`, whose exceptions `Bool` and `Text` turn into an answer that the caller can
 * use.
 */
#include "core/config/game_config.h"

#include <mutex>

#include "core/log/gated_console.h"
#include "engine/assets/resources.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

constexpr std::string_view kConfigName = "TomlGameConfig";
constexpr std::string_view kConfigFile = "Resources/TomlGameConfig.toml";
constexpr std::string_view kLogGate = "IsEnableLog";

struct ParsedConfig {
  std::mutex mutex;
  std::optional<TomlTable> table;
  bool reported = false;
};

}  // namespace

TomlTable GameConfig::Table() {
  ParsedConfig& config = Service<ParsedConfig>();
  // Held through the parse as well, so threads that arrive together on first use do not parse
  // twice.
  std::scoped_lock lock(config.mutex);
  if (config.table) return *config.table;
  try {
    config.table = TomlTable::Parse(Resources::ReadText(kConfigName).value_or(""), kConfigFile);
  } catch (const std::exception& error) {
    // Its reads answer false and nothing, which would pass for a configuration that says so; and the log gate, which
    // reads it too, is closed.
    if (!std::exchange(config.reported, true)) Console::Error(error.what());
    throw;
  }
  return *config.table;
}

bool GameConfig::Bool(std::string_view key) {
  try {
    if (const std::optional<bool> value = Table().Bool(key)) return *value;
    // A missing log gate stays silent, because the gated console reads that same key: logging here
    // would lead straight back into this function.
    if (key != kLogGate) GatedConsole::Error(fmt::format("{} has no boolean \"{}\"", kConfigName, key));
  } catch (const std::exception& error) {
    if (key != kLogGate) GatedConsole::Error(error.what());
  }
  return false;
}

std::optional<std::string> GameConfig::Text(std::string_view key) {
  try {
    return Table().TextForm(key);
  } catch (const std::exception& error) {
    GatedConsole::Error(error.what());
    return std::nullopt;
  }
}

}  // namespace orbis
