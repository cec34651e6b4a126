#pragma once

#include "engine/scene/services.h"

namespace orbis {

/// Lets a developer scene bring up the root and its Lua state without starting the game.
class GameEditorSetting {
 public:
  static bool IsEditorMode() { return Service<GameEditorSetting>().m_IsEditorMode; }
  static void SetEditorMode(bool on) { Service<GameEditorSetting>().m_IsEditorMode = on; }

 private:
  bool m_IsEditorMode = false;
};

}  // namespace orbis
