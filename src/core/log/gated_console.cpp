/*
 * Asks for the gate before each write; a line refused is dropped, not kept.
 */
#include "core/log/gated_console.h"

#include "core/config/game_config.h"

namespace orbis {

bool GatedConsole::IsOpen() { return GameConfig::Bool("IsEnableLog"); }

void GatedConsole::Write(LogLevel level, std::string_view text) {
  if (IsOpen()) Console::Write(level, text);
}

}  // namespace orbis
