/*
 * Enters the component types of the battle report into a TypeRegistry, each under a name and with
 * its base, followed by two enums with a name for each listed value.
 */
#include "battle/report/registration.h"

#include "battle/report/battle_action_controller.h"
#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

/// Empty classes that tip objects carry so that content can tell them apart.
class TipsBase : public Component {};
// Adds nothing to TipsBase but its type; the spelling of the class is also the registered name.
class DmageTips : public TipsBase {};

}  // namespace

void RegisterBattleReportTypes(TypeRegistry& types) {
  // The names are plain strings, so renaming a class leaves its registered name as it was.
  types.Add<HeroBattleManager, Component>("HeroBattleManager");
  types.Add<HeroBattleEvn, Component>("HeroBattleEvn");
  types.Add<Hero, Component>("Hero");
  types.Add<BattleActionController, Component>("BattleActionController");
  types.Add<TipsBase, Component>("TipsBase");
  types.Add<DmageTips, TipsBase>("DmageTips");
  using Layer = OutlineLayer;
  // The pairs are written out by hand: an enumerator added to OutlineLayer has no name here until
  // it gets its own pair.
  types.AddEnum<Layer>("OutlineLayer", {{"Base", Layer::Base},
                                        {"OutlineNormal", Layer::OutlineNormal},
                                        {"OutlineNormalHurt", Layer::OutlineNormalHurt},
                                        {"OutlineNormalPoisoning", Layer::OutlineNormalPoisoning},
                                        {"Middle", Layer::Middle},
                                        {"OutlineHighlight", Layer::OutlineHighlight},
                                        {"OutlineHighlightHurt", Layer::OutlineHighlightHurt},
                                        {"OutlineHighlightPoisoning", Layer::OutlineHighlightPoisoning},
                                        {"End", Layer::End}});
  types.AddEnum<BattleHeroTeam>("BattleHeroTeam",
                                {{"Player", BattleHeroTeam::Player}, {"Enemy", BattleHeroTeam::Enemy}});
}

}  // namespace orbis
