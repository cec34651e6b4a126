/*
 * Publishes the panel and billboard calls of GameController to the type builder and forwards them
 * to two UI controllers, one for the main panels and one for billboards. The loaders return
 * references, while the getters return bare pointers. ClearPanels resets both controllers, looks
 * up their parent nodes again and then empties the layer nodes.
 */
#include "core/helpers/engine_extend.h"
#include "core/root/game_controller.h"
#include "engine/reflect/type_builder.h"
#include "ui/billboards/billboard_controller.h"
#include "ui/panels/ui_controller.h"

namespace orbis {

void GameController::DescribePanels(TypeBuilder<GameController>& type) {
  type.Property("MainUIController", &GameController::MainUIController)
      .Property("BillboardUIController", &GameController::BillboardUIController)
      .Property("billboardController", &GameController::billboardController)
      .Method("GetUI", &GameController::GetUI)
      .Method("LoadUI", &GameController::LoadUI)
      .Method("UnloadUI", &GameController::UnloadUI)
      .Method("GetBillboardUI", &GameController::GetBillboardUI)
      .Method("LoadBillboardUI", &GameController::LoadBillboardUI);
}

UIBase* GameController::GetUI(const std::string& name) const { return m_MainUIController->Get(name).get(); }

UIBase& GameController::LoadUI(const std::string& name) { return m_MainUIController->Load(name); }

void GameController::UnloadUI(const std::string& name) { m_MainUIController->Unload(name); }

UIBase* GameController::GetBillboardUI(const std::string& name) const {
  return m_BillboardUIController->Get(name).get();
}

UIBase& GameController::LoadBillboardUI(const std::string& name) { return m_BillboardUIController->Load(name); }

void GameController::ClearPanels() {
  m_MainUIController->ClearAll();
  // The parent is searched for by name, depth first below this object, and becomes null when the
  // tree has no such node.
  m_MainUIController->parentTransform = OrbisEngineExtend::FindChildByName<RectTransform>(transform(), "UIRoot");
  m_BillboardUIController->ClearAll();
  m_BillboardUIController->parentTransform =
      OrbisEngineExtend::FindChildByName<RectTransform>(transform(), "UIBillboard");
  // No controller is cleared here for UIEffect and UIDebug, so this loop is what empties them. The
  // layer nodes themselves stay, and a missing one is skipped.
  for (const char* layer : {"UIRoot", "UIBillboard", "UIEffect", "UIDebug"}) {
    if (Transform* found = OrbisEngineExtend::FindChildByName(transform(), layer)) EngineExtend::ClearChildren(*found);
  }
}

}  // namespace orbis
