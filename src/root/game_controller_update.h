#pragma once

#include "root/game_controller.h"

namespace orbis {

/// Drives the root. It exists only between the end of one start routine and the beginning of the next, so no script
/// runs while the Lua state is rebuilt.
class GameControllerUpdate : public Component {
 private:
  void Update() override { Drive(&GameController::Tick); }
  void LateUpdate() override { Drive(&GameController::CallLogicLateUpdate); }
  void FixedUpdate() override { Drive(&GameController::CallLogicFixedUpdate); }

  static void Drive(void (GameController::*step)()) {
    if (const Ref<GameController> root = GameController::instance()) (root.get()->*step)();
  }
};

}  // namespace orbis
