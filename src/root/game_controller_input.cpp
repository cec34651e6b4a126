/*
 * Gives scripts and the root access to input: the shared lock count, the touch services and the
 * hit tests of the two panel layers. The count lives in `InputLock` and not in the root, so
 * whoever uses that instance sees the same number.
 */
#include "core/input/input_lock.h"
#include "core/picking/touchable.h"
#include "core/scene/name_search.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/gestures/touch_manager.h"
#include "engine/reflect/type_builder.h"
#include "root/game_controller.h"
#include "ui/panels/ui_controller.h"

namespace orbis {

void GameController::DescribeInput(TypeBuilder<GameController>& type) {
  // Both names read the same count. The underscored one can also be written, which sets the number
  // directly without going through `Lock` or `Unlock`.
  type.Property(
          "_inputLockCount", [](const GameController&) { return InputLock::instance().count; },
          [](GameController&, int count) { InputLock::instance().count = count; })
      .Property("inputLockCount", &GameController::inputLockCount)
      .Method("LockInput", &GameController::LockInput)
      .Method("UnlockInput", &GameController::UnlockInput)
      .Property("touchableController", &GameController::touchableController)
      .Property("touchManager", &GameController::touchManager);
}

int GameController::inputLockCount() const { return InputLock::instance().count; }

void GameController::LockInput() { InputLock::instance().Lock(); }

void GameController::UnlockInput() { InputLock::instance().Unlock(); }

const std::shared_ptr<TouchableController>& GameController::touchableController() {
  return TouchableController::Shared();
}

Ref<TouchManager> GameController::touchManager() {
  // Searched below the root only while the reference is empty. A failed search is not remembered,
  // so the next call tries again.
  if (!m_TouchManager) m_TouchManager = FindChildByName<TouchManager>(transform(), "TouchManager");
  return m_TouchManager;
}

// Switches the raycasters on the parents of the main and the billboard panels and leaves the
// panels themselves as they are.
void GameController::EnablePanelHits(bool enabled) {
  for (const Ref<RectTransform>& layer :
       {MainUIController()->parentTransform, BillboardUIController()->parentTransform}) {
    // A layer that is not set, or that has no raycaster, is passed over without stopping the
    // other.
    GraphicRaycaster* tester = layer ? layer->object().GetComponent<GraphicRaycaster>() : nullptr;
    if (tester) tester->SetEnabled(enabled);
  }
}

}  // namespace orbis
