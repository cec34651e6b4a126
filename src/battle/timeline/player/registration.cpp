/*
 * Registers the component types of the battle player with the type registry. ActionInfoContainer
 * gets its single property here, in the chain that follows its registration.
 */
#include "battle/timeline/player/registration.h"

#include "battle/timeline/player/action_info_container.h"
#include "battle/timeline/player/hero_battle_controller.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterBattlePlayerTypes(TypeRegistry& types) {
  types.Add<HeroBattleController, Component>("HeroBattleController");
  types.Add<HeroSlot, Component>("HeroSlot");
  types.Add<BattleHero, Component>("BattleHero");
  types.Add<ActionInfoContainer, Component>("ActionInfoContainer")
      .Property("playingInfo", &ActionInfoContainer::playingInfo);
}

}  // namespace orbis
