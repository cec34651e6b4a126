#include "battle/timeline/records/registration.h"

#include "battle/timeline/records/selectors.h"
#include "engine/reflect/enum_names.h"

namespace orbis {

void RegisterBattleRecordTypes(TypeRegistry& types) {
  types.AddEnum<HeroTeam>("HeroTeam", {{"Player", HeroTeam::Player}, {"Enemy", HeroTeam::Enemy}});
  AddEnumInOrder<PowerTargetType>(types, "PowerTargetType", "Single Team All");
  AddEnumInOrder<BattleEvent>(types, "BattleEvent", "None Hit BuffAttach BuffDettach");

  types.Add<TargetedRecord>("TargetedRecord");
  types.Add<PowerInfo, TargetedRecord>("PowerInfo");
  types.Add<BuffInfo, TargetedRecord>("BuffInfo");
  types.Add<PowerInfoStep>("PowerInfoStep");
  types.Add<SkillActionInfo>("SkillActionInfo");
  types.Add<HeroActionInfo>("HeroActionInfo");

  types.Add<NodeSelector>("NodeSelector");
  AddEnumInOrder<NodeSelector::NodeType>(types, "NodeSelector.NodeType", "None Caster Target AllTarget Team Global");
  types.Add<PowerInfoSelector>("PowerInfoSelector");
}

}  // namespace orbis
