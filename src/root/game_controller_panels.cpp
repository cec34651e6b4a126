/*
 * Forwards panel requests from the root to the controllers held by `GamePanels`, one for the main
 * panels and one for those on the billboard layer. The root stores no panel itself. `ClearPanels`
 * empties both controllers, finds their parents again and then clears the layers.
 */
#include "core/scene/children.h"
#include "core/scene/name_search.h"
#include "engine/reflect/type_builder.h"
#include "root/game_controller.h"
#include "ui/billboards/billboard_controller.h"
#include "ui/panels/game_panels.h"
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

const std::shared_ptr<UIController>& GameController::MainUIController() const { return GamePanels::instance().main; }

const std::shared_ptr<UIController>& GameController::BillboardUIController() const {
  return GamePanels::instance().billboard;
}

const std::shared_ptr<BillboardController>& GameController::billboardController() const {
  return GamePanels::instance().billboards;
}

// Looks the panel up without loading it, hence a pointer where `LoadUI` gives a reference. The
// pointer does not own the panel, so do not keep it past `UnloadUI` or `ClearPanels`.
UIBase* GameController::GetUI(const std::string& name) const { return MainUIController()->Get(name).get(); }

UIBase& GameController::LoadUI(const std::string& name) { return MainUIController()->Load(name); }

void GameController::UnloadUI(const std::string& name) { MainUIController()->Unload(name); }

UIBase* GameController::GetBillboardUI(const std::string& name) const {
  return BillboardUIController()->Get(name).get();
}

UIBase& GameController::LoadBillboardUI(const std::string& name) { return BillboardUIController()->Load(name); }

// The controllers are cleared first, so they let go of their panels before the objects left on the
// layers are destroyed.
void GameController::ClearPanels() {
  MainUIController()->ClearAll();
  // Looked up anew below this root, so the next panel is not loaded under a parent remembered from
  // before.
  MainUIController()->parentTransform = FindChildByName<RectTransform>(transform(), "UIRoot");
  BillboardUIController()->ClearAll();
  BillboardUIController()->parentTransform = FindChildByName<RectTransform>(transform(), "UIBillboard");
  // Also covers two layers that neither controller uses as its parent. Only the children go; a
  // layer that is not found is skipped.
  for (const char* layer : {"UIRoot", "UIBillboard", "UIEffect", "UIDebug"}) {
    if (Transform* found = FindChildByName(transform(), layer)) DestroyChildren(*found);
  }
}

}  // namespace orbis
