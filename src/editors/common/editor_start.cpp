#include "editors/common/editor_start.h"

#include "core/root/game_controller.h"
#include "core/root/game_editor_setting.h"
#include "engine/assets/scene_manager.h"

namespace orbis {

Routine CoStartFramework() {
  if (!GameController::instance()) {
    GameEditorSetting::SetEditorMode(true);
    SceneManager::LoadSceneAsync("Init", LoadSceneMode::Additive);
  }
  while (!GameController::instance() || !GameController::instance()->logicController()) co_await NextFrame();
}

}  // namespace orbis
