#pragma once

#include "battle/timeline/records/skill_action_info.h"
#include "engine/scene/running_routine.h"

namespace orbis {

class PlayableDirector;

/// One action that one hero plays as a timeline. It copies what a script's table says, and keeps no Lua handle.
struct HeroActionInfo {
  static void Describe(TypeBuilder<HeroActionInfo>& type);

  int index = 0;
  Ref<HeroBattleController> battleController;
  /// The action whose timeline started this one.
  std::shared_ptr<HeroActionInfo> parent;
  Ref<BattleHero> caster;
  /// One of the hero's actions, or for an effect action an effect.
  std::string actionName;
  Ref<PlayableDirector> actionDirector;
  RoutineHandle playingRoutine;
  int start_time = 0;
  int skill_id = 0;
  /// Started just before the timeline plays.
  RecordList<SkillActionInfo> PreEffects;
  /// Started by the timeline's post-effect clip.
  RecordList<SkillActionInfo> PostEffects;
  RecordList<SkillActionInfo> skillInfos;

  void Init(const LuaTableRef& table);

  HeroTeam casterTeam() const;
  bool isPlaying() const { return playingRoutine && !playingRoutine->IsDone(); }
  bool hasActionName() const { return !actionName.empty() && actionName != kNoTimeline; }
  SkillInfoPtr GetSkillInfo(int skillIndex) const { return RecordAt(skillInfos, skillIndex); }
  /// A hero of its battle; null when none is registered under the id.
  Ref<BattleHero> GetHero(int id) const;
  std::string ToString() const;
};

using ActionInfoPtr = std::shared_ptr<HeroActionInfo>;

}  // namespace orbis
