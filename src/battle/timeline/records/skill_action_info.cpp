#include "battle/timeline/records/skill_action_info.h"

#include "battle/timeline/player/hero_battle_controller.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void SkillActionInfo::Describe(TypeBuilder<SkillActionInfo>& type) {
  type.Constructor<>()
      .Constructor<const LuaTableRef&>()
      .Stored("_index", &SkillActionInfo::index)
      .Stored("_effectIndex", &SkillActionInfo::effectIndex)
      .Field("caster_id", &SkillActionInfo::caster_id)
      .Stored("_actionName", &SkillActionInfo::actionName)
      .Stored("_isEffect", &SkillActionInfo::IsEffect)
      .Stored("_effectName", &SkillActionInfo::effectName)
      .Stored("_startTime", &SkillActionInfo::start_time)
      .Stored("_skillID", &SkillActionInfo::skill_id)
      .Stored("_powers", &SkillActionInfo::powers)
      .Stored("_buffs", &SkillActionInfo::buffs)
      .Stored("_children", &SkillActionInfo::children)
      .AfterRead([](SkillActionInfo& self) {
        std::erase(self.powers, nullptr);
        std::erase(self.buffs, nullptr);
        if (self.children) std::erase(*self.children, nullptr);
      })
      .Property("index", &SkillActionInfo::index)
      .Property("effectIndex", &SkillActionInfo::effectIndex)
      .Property("battleController", &SkillActionInfo::battleController)
      .Property("actionName", &SkillActionInfo::actionName)
      .Property("IsEffect", &SkillActionInfo::IsEffect)
      .Property("effectName", &SkillActionInfo::effectName)
      .Property("start_time", &SkillActionInfo::start_time)
      .Property("skill_id", &SkillActionInfo::skill_id)
      .ReadOnly("powers", &SkillActionInfo::powers)
      .ReadOnly("buffs", &SkillActionInfo::buffs)
      .ReadOnly("children", &SkillActionInfo::children)
      .Method("Init", [](SkillActionInfo& self, const LuaTableRef& table) { self.Init(table); })
      .Method("GetPowerInfo", &SkillActionInfo::GetPowerInfo)
      .Method("GetTarget", &SkillActionInfo::GetTarget)
      .Method("ToString", &SkillActionInfo::ToString);
}

void SkillActionInfo::Init(const LuaTableRef& table, int level) {
  if (level > kDeepestNesting) throw Error("\"children\" are nested more than {} levels deep", kDeepestNesting);
  skill_id = LuaTableExpand::GetInt(table, "skill_id");
  caster_id = LuaTableExpand::GetInt(table, "caster_id");
  start_time = LuaTableExpand::GetInt(table, "time");
  actionName = LuaTableExpand::GetString(table, "action_name");
  effectName = LuaTableExpand::GetString(table, "effect_name");
  index = LuaTableExpand::GetInt(table, "index");
  IsEffect = LuaTableExpand::GetBoolean(table, "is_effect");
  effectIndex = LuaTableExpand::GetInt(table, "effect_index");
  ReadRecords(table, "powers", powers);
  ReadRecords(table, "buffs", buffs);
  if (LuaTableExpand::GetTable(table, "children")) ReadRecords(table, "children", children.emplace(), level + 1);
}

Ref<BattleHero> SkillActionInfo::GetTarget(int powerIndex) const {
  const auto power = GetPowerInfo(powerIndex);
  return power && battleController ? battleController->GetHero(power->target_id()) : nullptr;
}

std::string SkillActionInfo::ToString() const {
  std::string text = fmt::format("caster_id = {}\naction_name = {}\neffect_index = {}\npowers : \n", caster_id,
                                 actionName, effectIndex);
  for (const auto& power : powers) text += fmt::format("\ttarget_id = {}\n", power->target_id());
  return text;
}

}  // namespace orbis
