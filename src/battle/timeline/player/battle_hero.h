#pragma once

#include "battle/timeline/player/hero_slot.h"
#include "battle/timeline/player/name_table.h"
#include "battle/timeline/records/hero_action_info.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"

namespace orbis {

class Slider;

/// A hero of a timeline battle: its points and bars, its named nodes, and the actions that it plays, each as a timeline
/// on an object that lasts for that one action. What cannot be played is logged, and nothing happens.
class BattleHero : public Component {
 public:
  static void Describe(TypeBuilder<BattleHero>& type);

  int HPMax = 0;
  int MP = 0;
  int MPMax = 0;
  bool isServerDead = false;
  Ref<HeroBattleController> battleController;
  /// The scripts' own.
  LuaTableRef luaTable;

  int HP() const { return m_HPValue; }
  /// Keeps it from 0 to `HPMax`.
  void SetHP(int value) { m_HPValue = value < 0 ? 0 : std::min(value, HPMax); }
  float HPRatio() const;
  float MPRatio() const;
  bool IsDead() const { return isServerDead || m_HPValue == 0; }
  /// Whether its animator shows it dead.
  bool InDeadState() const;

  /// Without one it takes its parent's, and logs that.
  const Ref<HeroSlot>& heroSlot();
  void SetHeroSlot(Ref<HeroSlot> slot) { m_HeroSlot = std::move(slot); }
  HeroTeam heroTeam() { return heroSlot()->heroTeam; }
  int heroPosition() { return heroSlot()->heroPosition; }
  /// Unless one was set, that of the slot it has when first asked.
  int id();
  void SetId(int id) { m_Id = id; }

  const Ref<SceneObject>& statueUI() const { return m_StatueUI; }
  /// Its child "HPSlider" becomes the bar of hit points.
  void SetStatueUI(Ref<SceneObject> billboard);
  void RefreshHPValue();
  void RefreshMPValue();
  void UpdatePowerValue(float elapsed);

  Ref<Transform> GetNode(std::string_view name);
  void AddNode(const std::string& name, Ref<Transform> node) { m_NodeDict[name] = std::move(node); }
  void DelNode(const std::string& name) { m_NodeDict.erase(name); }
  /// The director that is copied for every play of the action.
  Ref<PlayableDirector> GetAction(std::string_view name) const;
  void AddAction(const std::string& name, Ref<PlayableDirector> director) { m_ActionDict[name] = std::move(director); }
  bool HasAction(std::string_view name) const { return m_ActionDict.contains(name); }

  // These touch only the lists in which the two tables are stored.
  void ClearNodes() { TableToLists({}, m_NodeNames, m_Nodes); }
  void ClearActions() { TableToLists({}, m_ActionNames, m_ActionTimelines); }
  void RebindNodes() { TableToLists(m_NodeDict, m_NodeNames, m_Nodes); }
  void RebindActions() { TableToLists(m_ActionDict, m_ActionNames, m_ActionTimelines); }

  // Actions (battle_hero_actions.cpp).
  /// A copy of one of its own actions, below its node "timeline_playing".
  Ref<PlayableDirector> CreateNormalAction(const std::string& name);
  /// A director for the timeline "BattleEffect/name/name", in the same place.
  Ref<PlayableDirector> CreateEffectAction(const std::string& name);
  /// A copy of one of its own actions, below its node "timelines".
  Ref<PlayableDirector> LoadActionTimeline(const std::string& name);

  /// The only form that a dead hero plays.
  void PlayAction(const std::string& name);
  void PlayAction(const LuaTableRef& table);
  void PlayAction(const ActionInfoPtr& info);
  /// The effect is the table's action name, or without one the effect name of its first entry.
  void PlayEffectAction(const LuaTableRef& table);
  void PlayEffectAction(const ActionInfoPtr& parentInfo, const SkillInfoPtr& entry);
  /// Plays the record's director once, after starting its pre-effects, and then destroys it.
  Routine CoPlayAction(ActionInfoPtr info);
  /// Has the entry's own caster play its effect, as a child of `info`, or else its action.
  void ProcessEffect(const ActionInfoPtr& info, const SkillInfoPtr& entry);
  bool HasPlayingAction() const { return !m_PlayingActionList.empty(); }
  /// Stops the director that is copied, and none of its copies.
  void StopAction(std::string_view name);

  // Scripts may call these; they do nothing.
  void Init() {}
  void OnActionDone() {}

 private:
  /// A record may be played again before it has ended, so it cannot be asked for the director.
  struct PlayingAction {
    ActionInfoPtr info;
    Ref<PlayableDirector> director;
  };

  static void DescribeActions(TypeBuilder<BattleHero>& type);

  void Update() override;
  void OnDisable() override;

  bool RefusesActions() const { return m_HPValue <= 0 && InDeadState(); }
  Ref<PlayableDirector> AttachInstance(PlayableDirector& instance, std::string_view nodeName);
  /// Makes it the caster, and plays the record on `director`; without one it logs the record.
  void Perform(const ActionInfoPtr& info, Ref<PlayableDirector> director);

  int m_HPValue = 0;
  /// Seconds: how far the power bar has filled, and where it is full.
  float m_FillPowerTime = 0;
  float m_LeftPowerTime = 0;
  Ref<SceneObject> m_StatueUI;
  Ref<Slider> m_HPSlider;
  Ref<Slider> m_MPSlider;
  Ref<HeroSlot> m_HeroSlot;
  int m_Id = -1;

  std::vector<std::string> m_NodeNames;
  std::vector<Ref<Transform>> m_Nodes;
  NameTable<Transform> m_NodeDict;
  std::vector<std::string> m_ActionNames;
  std::vector<Ref<PlayableDirector>> m_ActionTimelines;
  NameTable<PlayableDirector> m_ActionDict;
  std::vector<PlayingAction> m_PlayingActionList;
};

}  // namespace orbis
