/*
 * Reads the results of a skill, such as power changes and their targets, from Lua tables and
 * describes them to scripts. A target is held both as an id and as team and position: ReadTarget
 * splits the id, and target_id joins the parts when no id is set. A PowerInfoStep gathers several
 * PowerInfo records.
 */
#include "battle/timeline/records/power_info.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void TargetedRecord::Describe(TypeBuilder<TargetedRecord>& type) {
  type.Field("target_team", &TargetedRecord::target_team)
      .Field("target_pos", &TargetedRecord::target_pos)
      .Field("_targetid", &TargetedRecord::_targetid)
      .Property("target_id", &TargetedRecord::target_id)
      .NotExported();
}

void TargetedRecord::ReadTarget(const LuaTableRef& table) {
  _targetid = LuaTableExpand::GetInt(table, "target_id");
  // Undoes HeroId: 23 gives team 2 and position 3. An id from 0 to 9 gives team 0, which is
  // neither Player nor Enemy.
  target_team = static_cast<HeroTeam>(_targetid / kPositionsPerTeam);
  target_pos = _targetid % kPositionsPerTeam;
}

int TargetedRecord::target_id() {
  // A negative id counts as not yet worked out: team 1 at position 4 gives 14. The result is kept,
  // so later changes to team or position no longer alter it.
  if (_targetid < 0) _targetid = HeroId(target_team, target_pos);
  return _targetid;
}

void PowerInfo::Describe(TypeBuilder<PowerInfo>& type) {
  type.Constructor<>()
      .Constructor<const LuaTableRef&>()
      .Field("is_damage", &PowerInfo::is_damage)
      .Field("is_miss", &PowerInfo::is_miss)
      .Field("is_crit", &PowerInfo::is_crit)
      .Field("is_dodge", &PowerInfo::is_dodge)
      .Field("is_dead", &PowerInfo::is_dead)
      .Field("value", &PowerInfo::value);
}

PowerInfo::PowerInfo(const LuaTableRef& table) {
  // In this order, which a table that works out its keys can see: the value comes before the target.
  value = LuaTableExpand::GetInt(table, "value");
  ReadTarget(table);
  is_damage = LuaTableExpand::GetBoolean(table, "is_damage");
  is_miss = LuaTableExpand::GetBoolean(table, "is_miss");
  is_crit = LuaTableExpand::GetBoolean(table, "is_crit");
  is_dodge = LuaTableExpand::GetBoolean(table, "is_dodge");
  is_dead = LuaTableExpand::GetBoolean(table, "is_dead");
}

void BuffInfo::Describe(TypeBuilder<BuffInfo>& type) {
  type.Constructor<>()
      .Constructor<const LuaTableRef&>()
      .Field("is_add", &BuffInfo::is_add)
      .Field("skill_id", &BuffInfo::skill_id)
      .Field("name", &BuffInfo::name);
}

void PowerInfoStep::Describe(TypeBuilder<PowerInfoStep>& type) {
  type.Constructor<const LuaTableRef&>()
      .ReadOnly("powers", &PowerInfoStep::powers)
      .Method("GetPower", &PowerInfoStep::GetPower);
}

PowerInfoStep::PowerInfoStep(const LuaTableRef& table) {
  // Keeps the order of the array, with a separate record for each element.
  for (const LuaValue& power : LuaTableExpand::ToArray(table)) {
    powers.push_back(std::make_shared<PowerInfo>(power.As<LuaTableRef>()));
  }
}

}  // namespace orbis
