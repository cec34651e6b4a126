#pragma once

#include "core/lua/lua_host.h"
#include "root/game_controller.h"
#include "support/content_test.h"

namespace orbis {

/// Runs the real root on a `MinimalGame`. Add or replace files with `WriteAsset`, then `Boot`; from then on `Lua` runs
/// in the game's state.
class GameTest : public ContentTest {
 protected:
  GameTest();

  /// Packs, loads the scene "Init" and steps until the start has ended, in success or not. `script` is "Test.lua".
  void Boot(std::string_view script = "");
  /// As `LoadNewGame`, stepping until the new start has ended.
  void RestartGame();

  GameController& root() { return *GameController::instance(); }
  LuaVM& lua() override { return LuaHost::Require().lua(); }
  /// The middle, on the screen, of the control that a Lua expression names.
  Vector2 ScreenPoint(std::string_view expression);
  /// What the scripts have handed to `note` since the last time.
  std::vector<std::string> TakeNotes();

  /// Steps until the count of objects holds still, collecting the scripts' garbage and unused bundles between: what a
  /// left scene or a former run let go of is freed as its bundles close and the collector reaches its handles.
  void SettleFreeing();
  /// The kilobytes that the Lua state holds after full collections. Compiled traces, which come and go as they
  /// please, are flushed first.
  double LuaKilobytes();

 private:
  void AwaitStart();
};

}  // namespace orbis
