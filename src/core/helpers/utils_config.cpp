/*
 * Reads the game configuration once, keeps the parsed table in a service of the engine, and
 * answers key lookups from it. The log functions pass through the same lookup to learn whether
 * they may write, so configuration errors and logging depend on each other, and the code has to
 * break that circle.
 */
#include <mutex>

#include "core/helpers/utils.h"
#include "engine/assets/resources.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

constexpr std::string_view kConfigName = "TomlGameConfig";
constexpr std::string_view kConfigFile = "Resources/TomlGameConfig.toml";
constexpr std::string_view kLogGate = "IsEnableLog";

struct GameConfig {
  std::mutex mutex;
  std::optional<TomlTable> table;
  bool reported = false;
};

void WriteGated(LogLevel level, std::string_view message) {
  if (Utils::GetTomlValueWithBoolType(kLogGate)) Console::Write(level, message);
}

}  // namespace

TomlTable Utils::TomlTableNode() {
  GameConfig& config = Service<GameConfig>();
  // Held while parsing too, so threads that arrive together parse the text once and the later ones
  // find the table.
  std::scoped_lock lock(config.mutex);
  if (config.table) return *config.table;
  // A failed parse leaves `table` empty, so the next call tries again. The error goes straight to
  // the console, once: `LogError` would come back here for the gate and lock a mutex this thread
  // already holds.
  try {
    config.table = TomlTable::Parse(LoadResourcesText(kConfigName), kConfigFile);
  } catch (const std::exception& error) {
    // Its reads answer false and nothing, which would pass for a configuration that says so; and the log gate, which
    // reads it too, is closed.
    if (!std::exchange(config.reported, true)) Console::Error(error.what());
    throw;
  }
  return *config.table;
}

bool Utils::GetTomlValueWithBoolType(std::string_view key) {
  try {
    if (const std::optional<bool> value = TomlTableNode().Bool(key)) return *value;
    // The gate's own key fails silently. Logging it would ask for the gate again, fail again, and
    // recurse without end.
    if (key != kLogGate) LogError(fmt::format("{} has no boolean \"{}\"", kConfigName, key));
  } catch (const std::exception& error) {
    if (key != kLogGate) LogError(error.what());
  }
  return false;
}

std::optional<std::string> Utils::GetTomlValueWithStringType(std::string_view key) {
  try {
    return TomlTableNode().TextForm(key);
  } catch (const std::exception& error) {
    LogError(error.what());
    return std::nullopt;
  }
}

void Utils::Log(std::string_view message) { WriteGated(LogLevel::Info, message); }
void Utils::LogWarning(std::string_view message) { WriteGated(LogLevel::Warning, message); }
void Utils::LogError(std::string_view message) { WriteGated(LogLevel::Error, message); }

std::string Utils::LoadResourcesText(std::string_view fileName) { return Resources::ReadText(fileName).value_or(""); }

}  // namespace orbis
