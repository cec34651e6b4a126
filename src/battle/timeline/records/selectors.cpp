#include "battle/timeline/records/selectors.h"

#include "battle/timeline/player/hero_battle_controller.h"
#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

Ref<Transform> OrWarn(Ref<Transform> node, std::string_view warning, std::string_view name) {
  if (!node) Console::Warning(fmt::format("{} {}", warning, name));
  return node;
}

Ref<BattleHero> TargetOf(const HeroActionInfo& action, int skillIndex, int powerIndex) {
  const SkillInfoPtr entry = action.GetSkillInfo(skillIndex);
  const auto power = entry ? entry->GetPowerInfo(powerIndex) : nullptr;
  return power ? action.GetHero(power->target_id()) : nullptr;
}

Ref<Transform> SelectNode(const NodeSelector& selector, const HeroActionInfo& action, int skillIndex, int powerIndex) {
  const std::string& name = selector.nodeName;
  const Ref<HeroBattleController>& battle = action.battleController;
  switch (selector.nodeType) {
    case NodeSelector::NodeType::Caster:
      return OrWarn(action.caster ? action.caster->GetNode(name) : nullptr, "can not find caster node", name);
    case NodeSelector::NodeType::Target: {
      const Ref<BattleHero> target = TargetOf(action, skillIndex, powerIndex);
      return target ? OrWarn(target->GetNode(name), "hero can not find node", name) : nullptr;
    }
    case NodeSelector::NodeType::Team: {
      if (!action.caster || !battle) return nullptr;
      const HeroTeam team = HeroBattleController::GetTargetTeam(action.casterTeam(), selector.targetTeam);
      return OrWarn(battle->GetTeamNode(team, name), "can not find team node", name);
    }
    case NodeSelector::NodeType::Global:
      return OrWarn(battle ? battle->GetNode(name) : nullptr, "Global can`t find global node", name);
    default:
      return nullptr;
  }
}

}  // namespace

void NodeSelector::Describe(TypeBuilder<NodeSelector>& type) {
  type.Constructor<>()
      .Constructor<NodeType, std::string>()
      .Field("nodeType", &NodeSelector::nodeType)
      .Field("nodeName", &NodeSelector::nodeName)
      .Field("targetTeam", &NodeSelector::targetTeam)
      .Field("from_parent", &NodeSelector::from_parent)
      .Field("skill_index", &NodeSelector::skill_index)
      .Field("target_index", &NodeSelector::target_index)
      .Static("IsValid", &IsValid)
      .Method("GetNode", [](NodeSelector& self, const HeroActionInfo& info) { return self.GetNode(info); })
      .Method("GetNode", [](NodeSelector& self, const HeroActionInfo& info, int skillIndex, int powerIndex) {
        return self.GetNode(info, skillIndex, powerIndex);
      });
}

Ref<Transform> NodeSelector::GetNode(const HeroActionInfo& info, int skillIndex, int powerIndex) const {
  const HeroActionInfo* action = from_parent ? info.parent.get() : &info;
  const Ref<Transform> node = action ? SelectNode(*this, *action, skillIndex, powerIndex) : nullptr;
  if (!node && nodeType != NodeType::AllTarget) {
    Console::Info(EnumName(nodeType));
    Console::Error(info.ToString());
  }
  return node;
}

void PowerInfoSelector::Describe(TypeBuilder<PowerInfoSelector>& type) {
  type.Field("target_type", &PowerInfoSelector::target_type)
      .Field("skill_index", &PowerInfoSelector::skill_index)
      .Field("target_index", &PowerInfoSelector::target_index)
      .Field("power_times", &PowerInfoSelector::power_times)
      .Field("callname", &PowerInfoSelector::callname);
}

}  // namespace orbis
