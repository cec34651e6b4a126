/*
 * Keeps the tables through which a battle finds its slots, heroes and named nodes, and offers them
 * to scripts. Slots are gathered into heroSlots and then indexed by InitHeroSlots, which Awake
 * calls. A hero takes two steps: LoadHero puts a model into an indexed slot, and AddHero registers
 * it under its id and links it back to this controller. The remaining methods play sounds at a
 * node and give a hero its bars in the shared panel.
 */
#include "battle/timeline/player/hero_battle_controller.h"

#include "battle/timeline/player/hero_labels.h"
#include "core/audio/audio_controller.h"
#include "core/audio/audio_source_pool.h"
#include "core/scene/name_search.h"
#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "ui/panels/ui_base.h"

namespace orbis {

void HeroBattleController::Describe(TypeBuilder<HeroBattleController>& type) {
  using Self = HeroBattleController;
  // Content stores the node table as two parallel lists. They are rebuilt from m_NodeDict before
  // writing, and the table is rebuilt from them after reading, so between the two m_NodeDict alone
  // is kept up to date. Lists of unequal length make TableFromLists throw.
  type.Stored("_camera", &Self::sceneCamera)
      .Stored("_isShowHeroState", &Self::isShowHeroState)
      .Stored("_slotList", &Self::heroSlots)
      .Stored("_nodeNameList", &Self::m_NodeNameList)
      .Stored("_nodeList", &Self::m_NodeList)
      .BeforeWrite([](Self& self) { TableToLists(self.m_NodeDict, self.m_NodeNameList, self.m_NodeList); })
      .AfterRead([](Self& self) { self.m_NodeDict = TableFromLists(self.m_NodeNameList, self.m_NodeList); })
      .Property("sceneCamera", &Self::sceneCamera)
      .Property("isShowHeroState", &Self::isShowHeroState)
      .Property("heroSlots", &Self::heroSlots)
      .ReadOnly("heroSlotDict", &Self::m_HeroSlotDict)
      .ReadOnly("nodeDict", &Self::m_NodeDict)
      .Static("GetHeroID", &GetHeroID)
      .Static("GetEnemyTeam", &GetEnemyTeam)
      .Static("GetTargetTeam", &GetTargetTeam)
      .Method("BindSlots", &Self::BindSlots)
      .Method("InitHeroSlots", &Self::InitHeroSlots)
      .Method("GetHeroSlot", &Self::GetHeroSlot)
      .Method("LoadHero", &Self::LoadHero)
      .Method("AddHero", &Self::AddHero)
      .Method("LuaAddHero", &Self::LuaAddHero)
      .Method("RemoveHero", &Self::RemoveHero)
      .Method("GetHero", [](Self& self, int id) { return self.GetHero(id); })
      .Method("GetHero", [](Self& self, HeroTeam team, int pos) { return self.GetHero(team, pos); })
      .Method("Clear", &Self::Clear)
      .Method("AddNode", &Self::AddNode)
      .Method("FindAddNode", &Self::FindAddNode)
      .Method("GetNode", &Self::GetNode)
      .Method("GetTeamNode", &Self::GetTeamNode)
      .Method("PlayAudioClip", &Self::PlayAudioClip)
      .Method("GetUIBattleHeroInfo", &Self::GetUIBattleHeroInfo)
      .Method("LoadHeroStatueBillboard", &Self::LoadHeroStatueBillboard);
}

void HeroBattleController::BindSlots() {
  // Changes the list but not m_HeroSlotDict; GetHeroSlot finds the new slots after the next
  // InitHeroSlots.
  const std::vector<HeroSlot*> slots = object().GetComponentsInChildren<HeroSlot>();
  heroSlots.assign(slots.begin(), slots.end());
}

void HeroBattleController::InitHeroSlots() {
  // Emptied first, so a repeated call does not take its own earlier entries for duplicates.
  m_HeroSlotDict.clear();
  for (const Ref<HeroSlot>& slot : heroSlots) {
    // The id joins team and position: team 2 at position 3 is 23. emplace leaves an existing entry
    // alone, so at a duplicate the first slot stays registered when the error is thrown.
    const bool isNew = m_HeroSlotDict.emplace(slot->id(), slot).second;
    if (!isNew) throw Error("the slot \"{}\" repeats the id {}", slot->name(), slot->id());
  }
}

Ref<BattleHero> HeroBattleController::LoadHero(int id, const std::string& name) {
  const Ref<HeroSlot> slot = GetHeroSlot(id);
  if (!slot) return nullptr;
  slot->LoadHero(name);
  // Null if the model could not be loaded, since the slot clears its hero before it tries.
  return slot->hero;
}

void HeroBattleController::AddHero(BattleHero& hero) {
  // ProcessEffect finds other heroes through this link, and Perform copies it into each action's
  // record.
  hero.battleController = this;
  m_HeroDict[hero.id()] = hero;
}

void HeroBattleController::Clear() {
  // The table is emptied before the first hero is destroyed, so a RemoveHero call made meanwhile
  // cannot disturb the loop.
  for (const auto& entry : std::exchange(m_HeroDict, {})) {
    if (entry.second) Destroy(entry.second->object());
  }
}

void HeroBattleController::FindAddNode(const std::string& name, std::string_view childName) {
  // The key may differ from the object's own name. A key already in use is given the new node; if
  // no object is found, the table stays as it was.
  if (Transform* node = FindByName(&transform(), childName)) AddNode(name, node);
}

Ref<Transform> HeroBattleController::GetNode(std::string_view name) const {
  const Ref<Transform> node = EntryOrNull(m_NodeDict, name);
  // A name registered with a null node is reported just like an unknown one.
  if (!node) Console::Error(fmt::format("can not find node {}", name));
  return node;
}

Ref<Transform> HeroBattleController::GetTeamNode(HeroTeam team, std::string_view name) const {
  return GetNode(fmt::format("{}_{}", static_cast<int>(team), name));
}

void HeroBattleController::PlayAudioClip(const Transform& node, Ref<AudioClip> clip) {
  // At zero volume the clip is dropped, not held back, and no pool is made for it.
  if (AudioController::SoundVolume() <= 0) return;
  if (!m_AudioSourcePool) {
    // Made at the first audible clip and kept as a child of the controller for later ones.
    m_AudioSourcePool = SceneObject::Create("AudioSourcePool", &transform()).AddComponent<AudioSourcePool>();
  }
  m_AudioSourcePool->PlayAt(node.position(), std::move(clip));
}

UIBase& HeroBattleController::GetUIBattleHeroInfo() const { return LoadHeroInfoPanel(); }

void HeroBattleController::LoadHeroStatueBillboard(BattleHero& hero) const {
  // Any team other than Player gets the enemy look.
  const char* look = hero.heroTeam() == HeroTeam::Player ? "PlayerHeroBattleStatue" : "EnemyHeroBattleStatue";
  const Ref<SceneObject> bars = ShowHeroLabel(look, hero, GetUIBattleHeroInfo());
  if (!bars) return;
  bars->SetName(hero.name());
  // The bars are handed over before the two refreshes, which are there to bring them to the hero's
  // current values.
  hero.SetStatueUI(bars);
  hero.RefreshHPValue();
  hero.RefreshMPValue();
}

}  // namespace orbis
