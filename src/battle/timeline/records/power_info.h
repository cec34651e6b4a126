#pragma once

#include <string>

#include "battle/timeline/records/hero_team.h"
#include "battle/timeline/records/record_list.h"

namespace orbis {

/// The hero that a hit or a buff is meant for.
struct TargetedRecord {
  static void Describe(TypeBuilder<TargetedRecord>& type);

  TargetedRecord() = default;
  explicit TargetedRecord(const LuaTableRef& table) { ReadTarget(table); }

  HeroTeam target_team = HeroTeam::Enemy;
  int target_pos = 1;
  /// Below 0 until it is first asked for.
  int _targetid = -1;

  int target_id();

 protected:
  void ReadTarget(const LuaTableRef& table);
};

/// One hit or heal on one target.
struct PowerInfo : TargetedRecord {
  static void Describe(TypeBuilder<PowerInfo>& type);

  PowerInfo() = default;
  explicit PowerInfo(const LuaTableRef& table);

  /// Whether the hit clip applies and shows it, heal or not. A table has to say so.
  bool is_damage = true;
  bool is_miss = false;
  bool is_crit = false;
  bool is_dodge = false;
  bool is_dead = false;
  /// The change to the target's hit points: above 0 for a heal.
  int value = 0;
};

/// One change of a buff on one target. The player only holds these, for scripts and tools.
struct BuffInfo : TargetedRecord {
  static void Describe(TypeBuilder<BuffInfo>& type);

  BuffInfo() = default;
  /// Reads only the target.
  explicit BuffInfo(const LuaTableRef& table) : TargetedRecord(table) {}

  bool is_add = true;
  int skill_id = 0;
  std::string name;
};

/// A sequence of hits.
struct PowerInfoStep {
  static void Describe(TypeBuilder<PowerInfoStep>& type);

  explicit PowerInfoStep(const LuaTableRef& table);

  RecordList<PowerInfo> powers;

  std::shared_ptr<PowerInfo> GetPower(int index) const { return RecordAt(powers, index); }
};

}  // namespace orbis
