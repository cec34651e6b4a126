#pragma once

#include <optional>

#include "battle/timeline/records/power_info.h"
#include "engine/reflect/ref.h"

namespace orbis {

class BattleHero;
class HeroBattleController;

/// What a record has in place of the name of an action or an effect when there is none.
inline constexpr std::string_view kNoTimeline = "Null";

/// One effect of an action: who plays it, with which timeline, and whom it hits.
struct SkillActionInfo {
  static void Describe(TypeBuilder<SkillActionInfo>& type);
  /// Children that contain themselves would otherwise be read until the stack overflows.
  static constexpr int kDeepestNesting = 200;

  SkillActionInfo() = default;
  explicit SkillActionInfo(const LuaTableRef& table, int level = 1) { Init(table, level); }

  /// As the script numbered it.
  int index = 0;
  /// Its number within its skill, from 0.
  int effectIndex = 0;
  int caster_id = 0;
  /// Only what is assigned to it; the player leaves it alone.
  Ref<HeroBattleController> battleController;
  std::string actionName;
  bool IsEffect = false;
  std::string effectName;
  int start_time = 0;
  int skill_id = 0;
  RecordList<PowerInfo> powers;
  RecordList<BuffInfo> buffs;
  /// The effects that its hit sets off.
  std::optional<RecordList<SkillActionInfo>> children;

  void Init(const LuaTableRef& table, int level = 1);
  std::shared_ptr<PowerInfo> GetPowerInfo(int powerIndex) const { return RecordAt(powers, powerIndex); }
  /// The hero that a power hits; null without `battleController`.
  Ref<BattleHero> GetTarget(int powerIndex) const;
  std::string ToString() const;
};

using SkillInfoPtr = std::shared_ptr<SkillActionInfo>;

}  // namespace orbis
