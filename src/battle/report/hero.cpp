/*
 * Feeds one hero's script events to its BattleActionController and moves the hero's materials
 * between render-queue bands. Resolve has to come before the events, as it sets the identity and
 * finds the animator that BeDead plays. SetBand changes the lasting band, while ChangeHeroOutLine
 * lays a passing one over it. A skill pause goes through HeroBattleManager, which slows the game,
 * pauses the other heroes and later calls ActiveToResumeBattle on the caster.
 */
#include "battle/report/hero.h"

#include "battle/report/action_configs.h"
#include "battle/report/battle_action_controller.h"
#include "battle/report/hero_battle_manager.h"
#include "core/log/gated_console.h"
#include "core/lua/lua_table_expand.h"
#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/canvas/image/image.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace orbis {
namespace {

Ref<Image> ImageOf(const Ref<SceneObject>& statusUI, std::string_view name) {
  const Transform* child = statusUI ? statusUI->transform().Find(name) : nullptr;
  return child ? child->object().GetComponent<Image>() : nullptr;
}

}  // namespace

void Hero::Describe(TypeBuilder<Hero>& type) {
  type.Property("MaxHP", &Hero::MaxHP)
      .Property("HP", &Hero::HP)
      .Property("ModelName", &Hero::ModelName)
      .Property("HeroType", &Hero::HeroType)
      .Property("ID", &Hero::ID)
      .Property("UIBattleHeroInfoTr", &Hero::UIBattleHeroInfoTr)
      .Property("StatusUI", &Hero::StatusUI)
      .Property("DoFillAmountTweener", &Hero::DoFillAmountTweener)
      .Property("LuaHero", &Hero::LuaHero, &Hero::SetLuaHero)
      .Property("IsDead", [](const Hero& self) { return self.IsDead; })
      .Property("Animator", [](const Hero& self) { return self.animator; })
      .Property("HPSlider", &Hero::HPSlider)
      .Property("HPRedSlider", &Hero::HPRedSlider)
      .Method("ResolveHero", &Hero::ResolveHero)
      .Method("PlayActionBeginWithTargetHero", &Hero::PlayActionBeginWithTargetHero)
      .Method("PlayActionBeforeEffect", &Hero::PlayActionBeforeEffect)
      .Method("PlayActionEffeChange", &Hero::PlayActionEffeChange)
      .Method("PlayDmageTips", &Hero::PlayDmageTips)
      .Method("PlayAttrChangeTips", &Hero::PlayAttrChangeTips)
      .Method("BeDead", &Hero::BeDead)
      .Method("OnSkipBattle", &Hero::OnSkipBattle)
      .Method("ChangeHeroOutLine", &Hero::ChangeHeroOutLine)
      .Method("GetBindingNodeOnHero", &Hero::GetBindingNodeOnHero);
}

// The renderers are gathered once, so band changes pass over one that is added later. The list has
// to be filled before ActiveToResumeBattle, which walks it.
void Hero::Awake() {
  for (SkinnedMeshRenderer* renderer : object().GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    renderList.push_back(renderer);
  }
  for (MeshRenderer* renderer : object().GetComponentsInChildren<MeshRenderer>(true)) renderList.push_back(renderer);
  ActiveToResumeBattle();
}

// A found image is kept, but a miss is looked up again on the next call, so StatusUI may be
// assigned after the first request.
Ref<Image> Hero::HPSlider() {
  if (!_hpSlider) _hpSlider = ImageOf(StatusUI, "HPSlider");
  return _hpSlider;
}

Ref<Image> Hero::HPRedSlider() {
  if (!_hpRedSlider) _hpRedSlider = ImageOf(StatusUI, "HPRedSlider");
  return _hpRedSlider;
}

HeroIdentity HeroIdentity::Read(const LuaTableRef& heroTable) {
  if (!heroTable) throw Error("a hero needs its hero table");
  return {.HeroType = LuaTableExpand::GetInt(heroTable, "HeroType", 0),
          .Team = LuaTableExpand::GetInt(heroTable, "Team", 0),
          .ID = LuaTableExpand::GetInt(heroTable, "ID", 0)};
}

// The whole table is read before Resolve writes a field, so a table that throws leaves the hero as
// it was.
void Hero::ResolveHero(const LuaTableRef& heroTable, const Ref<HeroBattleManager>&) {
  Resolve(HeroIdentity::Read(heroTable));
}

void Hero::Resolve(const HeroIdentity& identity) {
  IsDead = false;
  HeroType = identity.HeroType;
  Team = identity.Team;
  ID = identity.ID;
  animator = object().GetComponentInChildren<Animator>();
}

BattleActionController& Hero::battleActionController() {
  if (!_battleActionController) _battleActionController = object().GetOrAddComponent<BattleActionController>();
  return *_battleActionController;
}

// Every visit also gets the event's shared netBattleEventData. That entry is itself a pair of the
// table and is visited like the others, and a value that is no table arrives as a null list, so
// the receiver has to cope with both.
template <class Visit>
void Hero::ForEachList(const LuaTableRef& event, Visit visit) {
  if (!event) throw Error("the hero {} was given no event table", ID);
  const LuaTableRef eventData = LuaTableExpand::GetTable(event, "netBattleEventData");
  for (const auto& [key, value] : LuaTableExpand::ToHashtable(event)) {
    const LuaTableRef* list = value.template If<LuaTableRef>();
    visit(key.ToString(), list ? *list : LuaTableRef(), eventData);
  }
}

// This hero is the caster here. In PlayActionBeforeEffect the roles turn round: it is the target,
// and the caster is the sole entry of the list.
void Hero::PlayActionBeginWithTargetHero(const LuaTableRef& casterEvent, const std::vector<Ref<Hero>>& targetHero) {
  ForEachList(casterEvent, [&](const std::string& key, const LuaTableRef& list, const LuaTableRef& eventData) {
    battleActionController().PushActionToContainer(key, list, eventData, this, targetHero);
  });
}

void Hero::PlayActionBeforeEffect(const LuaTableRef& targetEvent, const Ref<Hero>& casterHero) {
  ForEachList(targetEvent, [&](const std::string& key, const LuaTableRef& list, const LuaTableRef& eventData) {
    battleActionController().PushActionToContainer(key, list, eventData, this, {casterHero});
  });
}

// Removal is asked for before the push, so with isAddSkill an entry is withdrawn and then pushed
// anew, and without it only withdrawn.
void Hero::PlayActionEffeChange(const LuaTableRef& targetEvent, bool isAddSkill, const Ref<Hero>& casterHero) {
  ForEachList(targetEvent, [&](const std::string& key, const LuaTableRef& list, const LuaTableRef& eventData) {
    battleActionController().TryRemoveAction(key, list);
    if (isAddSkill) battleActionController().PushActionToContainer(key, list, eventData, this, {casterHero});
  });
}

void Hero::PlayDmageTips(const LuaTableRef& targetEvent) {
  const LuaTableRef eventData = LuaTableExpand::GetTable(targetEvent, "netBattleEventData");
  const LuaTableRef list = LuaTableExpand::GetTable(targetEvent, DmageTipsConfig::kAction);
  if (!list) return;
  for (int k = 1; k <= list.length(); ++k) {
    battleActionController().PushDmageTipsToController(list.Get<LuaTableRef>(k), eventData, this);
  }
}

void Hero::PlayAttrChangeTips(const LuaTableRef& targetEvent, const Ref<Hero>& casterHero) {
  const LuaTableRef eventData = LuaTableExpand::GetTable(targetEvent, "netBattleEventData");
  const LuaTableRef list = LuaTableExpand::GetTable(targetEvent, ValueChangeTipsConfig::kEventAction);
  if (!list) return;
  for (int k = 1; k <= list.length(); ++k) {
    battleActionController().PushValueChangeToContoller(list.Get<LuaTableRef>(k), eventData, this, {casterHero});
  }
}

// Setting IsDead takes a player's hero out of GetHeroListWithForm(true). A hero without an
// animator skips the animation but still reports its death to the controller.
void Hero::BeDead() {
  IsDead = true;
  if (animator) animator->Play("Dead", Animator::kAllLayers, 0.0f);
  const Ref<HeroBattleManager> manager = HeroBattleManager::Instance();
  GatedConsole::Warning(
      fmt::format("Hero{}  DeadAnimation  , The RealTime is {}", ID, manager ? manager->BattleTime : 0));
  if (animator) animator->SetInteger("Normal", 2);
  battleActionController().OnHeroDie();
}

void Hero::OnSkipBattle() { battleActionController().OnSkipBattle(); }

void Hero::ActiveToPauseBattle(float pauseTime) {
  // The manager skips this hero when it pauses the others, so the hero calls BePaused for itself
  // below. The highlight band then holds until the manager's EndPause.
  if (const Ref<HeroBattleManager> manager = HeroBattleManager::Instance()) {
    manager->ActiveToPauseBattleByHero(pauseTime, *this);
  }
  BePaused();
  SetBand(static_cast<int>(OutlineLayer::OutlineHighlight));
}

void Hero::BePaused() { battleActionController().OnActionWhenPause(); }

void Hero::SetBand(int band) {
  Requeue(band);
  _lastShowRendererQueue = band;
}

void Hero::Requeue(int band) {
  for (const Ref<Renderer>& renderer : renderList) {
    if (!renderer) continue;
    // Its own copies, so that only this hero changes.
    for (const Ref<Material>& material : renderer->materials()) {
      // The remainder strips the old band before the new one is added, so repeated changes do not
      // pile up. A material at 3000 goes to 13000 in the normal band, and from there to 100000 +
      // 13000 % 10000 = 103000 when highlighted.
      material->SetRenderQueue(band + material->renderQueue() % kOutlineBandWidth);
    }
  }
}

// Calls Requeue and not SetBand, so the colour's band is not remembered: isSet false, or another
// colour, returns to the last band set. White gives 110000 on a highlighted hero and 20000
// otherwise; green gives 120000 or 30000.
void Hero::ChangeHeroOutLine(const std::string& outlineColor, bool isSet) {
  GatedConsole::Info(fmt::format("outlineColor{}  {}", outlineColor, isSet));
  const bool highlighted = _lastShowRendererQueue == static_cast<int>(OutlineLayer::OutlineHighlight);
  int band = _lastShowRendererQueue;
  if (isSet && outlineColor == "white") {
    band = static_cast<int>(highlighted ? OutlineLayer::OutlineHighlightHurt : OutlineLayer::OutlineNormalHurt);
  } else if (isSet && outlineColor == "green") {
    band =
        static_cast<int>(highlighted ? OutlineLayer::OutlineHighlightPoisoning : OutlineLayer::OutlineNormalPoisoning);
  }
  Requeue(band);
}

// Nodes are kept by alias, so once an alias is found, childTransformName no longer matters for it.
// A miss is not stored and is searched for again. An alias whose node has since been destroyed is
// not searched again and ends in the warning.
Ref<Transform> Hero::GetBindingNodeOnHero(const std::string& bindAlias, const std::string& childTransformName) {
  if (!_BindNodeDic.contains(bindAlias)) {
    const Transform* model = transform().Find(ModelName);
    if (!model) throw Error("the hero {} has no model child \"{}\"", ID, ModelName);
    Ref<Transform> match;
    for (Transform* node : model->object().GetComponentsInChildren<Transform>(true)) {
      if (node->name() != childTransformName) continue;
      if (match) throw Error("the model \"{}\" has two nodes named \"{}\"", ModelName, childTransformName);
      match = node;
    }
    if (match) _BindNodeDic.emplace(bindAlias, match);
  }
  const auto found = _BindNodeDic.find(bindAlias);
  if (found != _BindNodeDic.end() && found->second) return found->second;
  GatedConsole::Warning(ModelName + "找不到绑定点" + bindAlias + "/" + childTransformName);
  return nullptr;
}

// With two tips in the pool the new one gets 2. The pool holds plain pointers it does not own, so
// each push needs its RemoveItemTextTips, or later tips would count an item that is gone.
int Hero::PushTextTips(ActionRunnerItem* textTips) {
  const int waiting = static_cast<int>(textTipsPool.size());
  textTipsPool.push_back(textTips);
  return waiting;
}

void Hero::RemoveItemTextTips(ActionRunnerItem* textTips) { std::erase(textTipsPool, textTips); }

}  // namespace orbis
