/*
 * Counts input locks and finds the objects that handle touches. The first lock switches off the
 * raycasters of the main and billboard UI layers, and the last unlock switches them on again. The
 * touch objects are looked up or made on first request and then kept.
 */
#include "core/helpers/engine_extend.h"
#include "core/picking/touchable.h"
#include "core/root/game_controller.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/gestures/touch_manager.h"
#include "engine/reflect/type_builder.h"
#include "ui/panels/ui_controller.h"

namespace orbis {

void GameController::DescribeInput(TypeBuilder<GameController>& type) {
  type.Property("_inputLockCount", &GameController::m_InputLockCount)
      .Property("inputLockCount", &GameController::inputLockCount)
      .Method("LockInput", &GameController::LockInput)
      .Method("UnlockInput", &GameController::UnlockInput)
      .Property("touchableController", &GameController::touchableController)
      .Property("touchManager", &GameController::touchManager);
}

void GameController::LockInput() {
  // Stops at the largest int instead of overflowing.
  if (m_InputLockCount < std::numeric_limits<int>::max()) ++m_InputLockCount;
  if (m_InputLockCount > 0) EnablePanelHits(false);
}

void GameController::UnlockInput() {
  // Only the step from 1 to 0 enables the panels: two locks need two unlocks, with counts of 1, 2,
  // 1, 0. An extra unlock at 0 changes nothing.
  if (m_InputLockCount > 0 && --m_InputLockCount == 0) EnablePanelHits(true);
}

const std::shared_ptr<TouchableController>& GameController::touchableController() {
  // Made through Create, not Shared, so objects that join the shared controller on waking are not
  // put in this one.
  if (!m_TouchableController) m_TouchableController = TouchableController::Create();
  return m_TouchableController;
}

Ref<TouchManager> GameController::touchManager() {
  // A search that finds nothing is repeated on the next call.
  if (!m_TouchManager) m_TouchManager = OrbisEngineExtend::FindChildByName<TouchManager>(transform(), "TouchManager");
  return m_TouchManager;
}

void GameController::EnablePanelHits(bool enabled) {
  // Both UI controllers must exist by now; a layer that is missing or has no raycaster is passed
  // over.
  for (const Ref<RectTransform>& layer :
       {m_MainUIController->parentTransform, m_BillboardUIController->parentTransform}) {
    GraphicRaycaster* tester = layer ? layer->object().GetComponent<GraphicRaycaster>() : nullptr;
    if (tester) tester->SetEnabled(enabled);
  }
}

}  // namespace orbis
