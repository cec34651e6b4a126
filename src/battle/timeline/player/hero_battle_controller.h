#pragma once

#include "battle/timeline/player/battle_hero.h"

namespace orbis {

class AudioClip;
class AudioSourcePool;
class Camera;
class UIBase;

/// The root of a timeline battle's scene. It knows the slots, the heroes and the scene's named nodes; a lookup answers
/// null for what it does not know.
class HeroBattleController : public Component {
 public:
  static void Describe(TypeBuilder<HeroBattleController>& type);

  static int GetHeroID(HeroTeam team, int pos) { return HeroId(team, pos); }
  static HeroTeam GetEnemyTeam(HeroTeam team) { return team == HeroTeam::Enemy ? HeroTeam::Player : HeroTeam::Enemy; }
  /// The caster's opponents for the flag `Enemy`, and otherwise its own side.
  static HeroTeam GetTargetTeam(HeroTeam caster, HeroTeam flag) {
    return flag == HeroTeam::Enemy ? GetEnemyTeam(caster) : caster;
  }

  Ref<Camera> sceneCamera;
  /// Kept for scripts.
  bool isShowHeroState = false;
  std::vector<Ref<HeroSlot>> heroSlots;

  /// Makes `heroSlots` the active slots at and below its object.
  void BindSlots();
  /// Registers `heroSlots` by id. Throws at the second slot of one id.
  void InitHeroSlots();
  Ref<HeroSlot> GetHeroSlot(int id) const { return EntryOrNull(m_HeroSlotDict, id); }

  /// Puts a model into a slot; `AddHero` is still to be called.
  Ref<BattleHero> LoadHero(int id, const std::string& name);
  /// Replaces a hero of the same id.
  void AddHero(BattleHero& hero);
  /// Does nothing.
  void LuaAddHero(const LuaValue&) {}
  void RemoveHero(BattleHero& hero) { m_HeroDict.erase(hero.id()); }
  Ref<BattleHero> GetHero(int id) const { return EntryOrNull(m_HeroDict, id); }
  Ref<BattleHero> GetHero(HeroTeam team, int pos) const { return GetHero(HeroId(team, pos)); }
  /// Destroys the registered heroes.
  void Clear();

  void AddNode(const std::string& name, Ref<Transform> node) { m_NodeDict[name] = std::move(node); }
  /// Registers the first object called `childName` at or below its own, if there is one.
  void FindAddNode(const std::string& name, std::string_view childName);
  Ref<Transform> GetNode(std::string_view name) const;
  /// The node whose name begins with the team's number: "2_center".
  Ref<Transform> GetTeamNode(HeroTeam team, std::string_view name) const;

  void PlayAudioClip(const Transform& node, Ref<AudioClip> clip);
  /// The panel that holds bars, numbers and names; it is loaded if need be.
  UIBase& GetUIBattleHeroInfo() const;
  /// Gives the hero its bars, which last as long as the panel.
  void LoadHeroStatueBillboard(BattleHero& hero) const;

 private:
  void Awake() override { InitHeroSlots(); }

  std::map<int, Ref<HeroSlot>> m_HeroSlotDict;
  std::map<int, Ref<BattleHero>> m_HeroDict;
  std::vector<std::string> m_NodeNameList;
  std::vector<Ref<Transform>> m_NodeList;
  NameTable<Transform> m_NodeDict;
  Ref<AudioSourcePool> m_AudioSourcePool;
};

}  // namespace orbis
