/*
 * Describes, fills and prints the record of one action. Init copies a script's table into it,
 * while the caster, controller, director and routine are set later by the hero that performs it.
 * Stored names cover what content keeps; the properties also expose that run-time state.
 */
#include "battle/timeline/records/hero_action_info.h"

#include "battle/timeline/player/hero_battle_controller.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void HeroActionInfo::Describe(TypeBuilder<HeroActionInfo>& type) {
  type.Constructor<>()
      .Stored("_index", &HeroActionInfo::index)
      .Stored("_actionName", &HeroActionInfo::actionName)
      .Stored("_startTime", &HeroActionInfo::start_time)
      .Stored("_skillID", &HeroActionInfo::skill_id)
      .Stored("_EffectsPreAction", &HeroActionInfo::PreEffects)
      .Stored("_EffectsPostAction", &HeroActionInfo::PostEffects)
      .Stored("_skillInfos", &HeroActionInfo::skillInfos)
      .AfterRead([](HeroActionInfo& self) {
        // Null entries are dropped after reading, because code such as ToString dereferences each
        // entry unchecked.
        for (auto* entries : {&self.PreEffects, &self.PostEffects, &self.skillInfos}) std::erase(*entries, nullptr);
      })
      .Property("index", &HeroActionInfo::index)
      .Property("battleController", &HeroActionInfo::battleController)
      .Property("parent", &HeroActionInfo::parent)
      .Property("caster", &HeroActionInfo::caster)
      .Property("actionName", &HeroActionInfo::actionName)
      .Property("actionDirector", &HeroActionInfo::actionDirector)
      .Property("playingRoutine", &HeroActionInfo::playingRoutine)
      .Property("start_time", &HeroActionInfo::start_time)
      .Property("skill_id", &HeroActionInfo::skill_id)
      .ReadOnly("PreEffects", &HeroActionInfo::PreEffects)
      .ReadOnly("PostEffects", &HeroActionInfo::PostEffects)
      .ReadOnly("skillInfos", &HeroActionInfo::skillInfos)
      .Property("casterTeam", &HeroActionInfo::casterTeam)
      .Property("isPlaying", &HeroActionInfo::isPlaying)
      .Method("Init", &HeroActionInfo::Init)
      .Method("GetSkillInfo", &HeroActionInfo::GetSkillInfo)
      .Method("ToString", &HeroActionInfo::ToString);
}

// Sets the time, names and effect lists; index, parent and the run-time links stay as they are.
void HeroActionInfo::Init(const LuaTableRef& table) {
  start_time = LuaTableExpand::GetInt(table, "time");
  actionName = LuaTableExpand::GetString(table, "action_name");
  skill_id = LuaTableExpand::GetInt(table, "skill_id");
  ReadRecords(table, "effects_before", PreEffects);
  ReadRecords(table, "effects_after", PostEffects);
  ReadRecords(table, "effects", skillInfos);
}

// Needs a caster, which BattleHero::Perform sets; a record fresh from Init has none.
HeroTeam HeroActionInfo::casterTeam() const { return caster->heroTeam(); }

Ref<BattleHero> HeroActionInfo::GetHero(int id) const {
  // Without a controller the answer is null, the same as for an unknown id.
  return battleController ? battleController->GetHero(id) : nullptr;
}

std::string HeroActionInfo::ToString() const {
  // The caster may still be unset, as when PlayAction refuses a record before Perform; its name is
  // then left blank. Of the three lists, skillInfos alone is printed.
  std::string text = fmt::format("caster : {}\naction : {}\ntime : {}\nskill_id : {}\nturns : \n",
                                 caster ? caster->name() : "", actionName, start_time, skill_id);
  for (const SkillInfoPtr& entry : skillInfos) text += entry->ToString() + "\n";
  return text;
}

}  // namespace orbis
