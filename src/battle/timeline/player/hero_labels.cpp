/*
 * Finds or loads the panel that holds the labels over heroes, and fills it with billboards.
 * ShowHeroLabel makes a label from a template, puts it under the given panel, aims it at the
 * hero's head and hands it to the billboard controller.
 */
#include "battle/timeline/player/hero_labels.h"

#include "battle/timeline/player/battle_hero.h"
#include "core/content/resource_controller.h"
#include "ui/billboards/billboard_controller.h"
#include "ui/panels/game_panels.h"
#include "ui/panels/ui_base.h"
#include "ui/panels/ui_controller.h"

namespace orbis {
namespace {

// Shared by the lookup and the load, so both mean the same panel.
constexpr const char* kHeroInfoPanel = "UIBattleHeroInfo";
/// Where a label stays if its hero has no head.
constexpr Vector3 kOutOfSight{10000, 10000, 0};

}  // namespace

UIBase* FindHeroInfoPanel() { return GamePanels::instance().billboard->Get(kHeroInfoPanel).get(); }

UIBase& LoadHeroInfoPanel() { return GamePanels::instance().billboard->Load(kHeroInfoPanel); }

Ref<SceneObject> ShowHeroLabel(std::string_view look, BattleHero& hero, UIBase& panel) {
  const Ref<SceneObject> label = ResourceController::LoadObject(fmt::format("Icon/BillboardButtons/{}", look));
  // Leaves before the panel or the controller is touched, so callers must expect null.
  if (!label) return nullptr;
  label->transform().SetParent(&panel.transform(), false);
  label->transform().SetLocalScale(Vector3(1));
  label->transform().SetLocalPosition(kOutOfSight);

  // A template may bring its own Billboard; one is added only where it is missing.
  auto& billboard = label->GetOrAddComponent<Billboard>();
  billboard.SetCamera(Camera::main());
  billboard.SetTarget(hero.GetNode("head"));
  // Added last, when its camera and target are already set.
  GamePanels::instance().billboards->Add(billboard);
  return label;
}

}  // namespace orbis
