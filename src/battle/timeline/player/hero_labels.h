#pragma once

#include "engine/scene/scene_object.h"

// The bars, numbers and names over the heroes of a timeline battle are billboards in one panel, "UIBattleHeroInfo".
namespace orbis {

class BattleHero;
class UIBase;

/// Null unless it is loaded.
UIBase* FindHeroInfoPanel();
UIBase& LoadHeroInfoPanel();

/// An instance of the template "Icon/BillboardButtons/" + `look` that follows the hero's node "head"; null, which is
/// logged, when there is no such template.
Ref<SceneObject> ShowHeroLabel(std::string_view look, BattleHero& hero, UIBase& panel);

}  // namespace orbis
