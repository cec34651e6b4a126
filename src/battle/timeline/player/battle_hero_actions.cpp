/*
 * Turns an action's name, record or Lua table into a timeline that plays under the hero, and
 * clears it away afterwards. The play methods make an instance from m_ActionDict or from an effect
 * bundle and hand it with its HeroActionInfo to Perform, which completes the record and starts
 * CoPlayAction as a routine. That routine enters the instance in m_PlayingActionList, starts the
 * pre-effects through ProcessEffect, plays, waits and destroys the instance. ProcessEffect can
 * lead back into the same path on the hero that the entry names as caster.
 */
#include "battle/timeline/control/timeline_extensions.h"
#include "battle/timeline/player/action_info_container.h"
#include "battle/timeline/player/hero_battle_controller.h"
#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_controller.h"
#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

// Parent node of the instances made for playing; LoadActionTimeline puts its own under "timelines"
// instead.
constexpr std::string_view kPlayingNode = "timeline_playing";

/// Scripts can pass nil for a record.
template <class Record>
Record& Given(const std::shared_ptr<Record>& record) {
  if (!record) throw Error("a {} is needed", TypeOf<Record>().name);
  return *record;
}

// The record holds just what Init reads from the table. The caster, controller and director are
// still unset until Perform fills them in.
ActionInfoPtr ReadAction(const LuaTableRef& table) {
  auto info = std::make_shared<HeroActionInfo>();
  info->Init(table);
  return info;
}

}  // namespace

void BattleHero::DescribeActions(TypeBuilder<BattleHero>& type) {
  // PlayAction and PlayEffectAction are overloaded, so a plain member pointer would be ambiguous;
  // each lambda picks one overload by its parameter types.
  type.Method("CreateNormalAction", &BattleHero::CreateNormalAction)
      .Method("CreateEffectAction", &BattleHero::CreateEffectAction)
      .Method("LoadActionTimeline", &BattleHero::LoadActionTimeline)
      .Method("PlayAction", [](BattleHero& self, const std::string& name) { self.PlayAction(name); })
      .Method("PlayAction", [](BattleHero& self, const LuaTableRef& table) { self.PlayAction(table); })
      .Method("PlayAction", [](BattleHero& self, const ActionInfoPtr& info) { self.PlayAction(info); })
      .Method("PlayEffectAction", [](BattleHero& self, const LuaTableRef& table) { self.PlayEffectAction(table); })
      .Method("PlayEffectAction", [](BattleHero& self, const ActionInfoPtr& parentInfo,
                                     const SkillInfoPtr& entry) { self.PlayEffectAction(parentInfo, entry); })
      .Method("CoPlayAction", &BattleHero::CoPlayAction)
      .Method("ProcessEffect", &BattleHero::ProcessEffect)
      .Method("HasPlayingAction", &BattleHero::HasPlayingAction)
      .Method("StopAction", &BattleHero::StopAction)
      .Method("OnActionDone", &BattleHero::OnActionDone);
}

// Plays a copy, so the original in m_ActionDict stays untouched and the same action can run twice
// at once.
Ref<PlayableDirector> BattleHero::CreateNormalAction(const std::string& name) {
  const Ref<PlayableDirector> original = EntryOrNull(m_ActionDict, name);
  if (!original) {
    Console::Warning(fmt::format("can not find action {} in hero {} actions!", name, this->name()));
    return nullptr;
  }
  PlayableDirector& instance = Instantiate(*original);
  instance.SetName(name);
  return AttachInstance(instance, kPlayingNode);
}

Ref<PlayableDirector> BattleHero::CreateEffectAction(const std::string& name) {
  // The name serves as both folder and file, in lower case: "Fire" becomes
  // "battleeffect/fire/fire".
  const std::string path = ToLower(fmt::format("BattleEffect/{0}/{0}", name));
  Ref<TimelineAsset> timeline;
  // Each effect has a bundle of its own, so a missing effect is a bundle that cannot be opened.
  Guarded([&] { timeline = ResourceController::LoadTimelineAsset(path); });
  if (!timeline) {
    Console::Error(fmt::format("can not find effect {} in hero {} actions!", name, this->name()));
    return nullptr;
  }
  auto& instance = SceneObject::Create(name).AddComponent<PlayableDirector>();
  // The start belongs to CoPlayAction, which first sets the container's record and starts the
  // pre-effects.
  instance.playOnAwake = false;
  instance.SetPlayableAsset(timeline);
  // Otherwise a collection could take the timeline and its effects away while they play.
  AssetBundleManager::AddAutoUnloadAsset(instance.object(), ResourceController::GetBundleName(path));
  return AttachInstance(instance, kPlayingNode);
}

// Hands out an instance without playing it or entering it in m_PlayingActionList, so neither
// CoPlayAction nor OnDisable will remove it.
Ref<PlayableDirector> BattleHero::LoadActionTimeline(const std::string& name) {
  const Ref<PlayableDirector> original = EntryOrNull(m_ActionDict, name);
  if (original) return AttachInstance(Instantiate(*original), "timelines");
  Console::Error("can not find hero action timeline " + name);
  return nullptr;
}

Ref<PlayableDirector> BattleHero::AttachInstance(PlayableDirector& instance, std::string_view nodeName) {
  Transform& place = instance.transform();
  // With false the instance keeps its local values instead of its place in the world. Scale and
  // position are then reset, while the rotation stays as the original has it.
  place.SetParent(GetNode(nodeName).get(), false);
  place.SetLocalScale(Vector3(1));
  place.SetLocalPosition(Vector3(0));
  // CoPlayAction later puts the record of the playing action into this container.
  instance.object().GetOrAddComponent<ActionInfoContainer>();
  return instance;
}

void BattleHero::PlayAction(const std::string& name) {
  const Ref<PlayableDirector> director = CreateNormalAction(name);
  // CreateNormalAction has already logged the missing name, so Perform is not reached and logs no
  // second message.
  if (!director) return;
  const auto info = std::make_shared<HeroActionInfo>();
  info->actionName = name;
  Perform(info, director);
}

void BattleHero::PlayAction(const LuaTableRef& table) {
  // Refused before the table is read, so a refused call does not touch the script's table.
  if (RefusesActions()) return Console::Error(name() + " playAction after dead");
  PlayAction(ReadAction(table));
}

void BattleHero::PlayAction(const ActionInfoPtr& info) {
  // A null record throws here, before the refusal message below needs its text.
  const HeroActionInfo& action = Given(info);
  if (RefusesActions()) return Console::Error(fmt::format("{} playAction {} after dead", name(), action.ToString()));
  Perform(info, CreateNormalAction(action.actionName));
}

void BattleHero::PlayEffectAction(const LuaTableRef& table) {
  if (!table) return;
  const ActionInfoPtr info = ReadAction(table);
  const SkillInfoPtr first = info->GetSkillInfo(0);
  // The record's own action name wins; if it is empty or kNoTimeline, the first skill entry's
  // effect is used. With neither, the empty name gives a null director, and Perform logs the
  // record instead of playing.
  const std::string effect = info->hasActionName() ? info->actionName : first ? first->effectName : "";
  Perform(info, effect.empty() ? nullptr : CreateEffectAction(effect));
}

void BattleHero::PlayEffectAction(const ActionInfoPtr& parentInfo, const SkillInfoPtr& entry) {
  const auto info = std::make_shared<HeroActionInfo>();
  info->parent = parentInfo;
  // Given checks the entry here, before the later lines dereference it.
  info->skill_id = Given(entry).skill_id;
  info->skillInfos = {entry};
  Perform(info, CreateEffectAction(entry->effectName));
}

void BattleHero::Perform(const ActionInfoPtr& info, Ref<PlayableDirector> director) {
  // Filled in before the director is checked, so that the logged text names the caster, and before
  // the routine starts, since CoPlayAction takes its director from the record.
  info->caster = this;
  info->battleController = battleController;
  info->actionDirector = director;
  if (!director) return Console::Error(info->ToString());
  // An inactive hero runs no routine, and nothing else would remove the instance.
  if (!object().activeInHierarchy()) Destroy(director->object());
  // The handle kept here is what HeroActionInfo::isPlaying asks.
  Guarded([&] { info->playingRoutine = StartCoroutine(CoPlayAction(info)); });
}

// The record is taken by value because the routine outlives the call: its frame must own a share
// of the record across each co_await.
Routine BattleHero::CoPlayAction(ActionInfoPtr info) {
  const Ref<PlayableDirector> director = Given(info).actionDirector;
  // Held apart from the director, which may be gone by the time the wait ends; the object can then
  // still be named for destruction.
  const Ref<SceneObject> instance = director->object();
  // Listed before the effects start and the timeline plays, so OnDisable can find the instance
  // from then on.
  m_PlayingActionList.push_back({info, director});
  if (auto* container = instance->GetComponent<ActionInfoContainer>()) container->playingInfo = info;
  // Walks a copy of the list, so a change to the record's PreEffects while effects start cannot
  // upset the loop.
  for (const SkillInfoPtr& entry : RecordList<SkillActionInfo>(info->PreEffects)) ProcessEffect(info, entry);

  if (director) director->Play();
  co_await NextFrame();
  // Playing makes the graph at once, so one that is not valid a frame later was cut short, even within the play
  // itself, and waiting for it to become valid would keep the instance for good.
  while (director && director->playableGraph()->IsValid() && !TimelineExtensions::IsDone(*director)) {
    co_await NextFrame();
  }
  Destroy(instance);
  // Matched by director, not by record: each play has its own instance, while one record may be
  // played more than once.
  std::erase_if(m_PlayingActionList, [&](const PlayingAction& action) { return action.director == director; });
}

void BattleHero::ProcessEffect(const ActionInfoPtr& info, const SkillInfoPtr& entry) {
  // An effect takes precedence: an entry with both an effect name and an action name plays the
  // effect. The action name counts only when effectName is kNoTimeline, and if both are
  // kNoTimeline the entry is logged and dropped.
  const bool isEffect = Given(entry).effectName != kNoTimeline;
  if (!isEffect && entry->actionName == kNoTimeline)
    return Console::Error("can not handle effect " + entry->ToString());
  // The entry's caster performs it, which need not be this hero. With no controller, or no hero
  // under that id, nothing happens and nothing is logged.
  const Ref<BattleHero> performer = battleController ? battleController->GetHero(entry->caster_id) : nullptr;
  if (!performer) return;
  if (isEffect) return performer->PlayEffectAction(info, entry);
  const auto action = std::make_shared<HeroActionInfo>();
  action->actionName = entry->actionName;
  action->skillInfos = {entry};
  performer->PlayAction(action);
}

void BattleHero::StopAction(std::string_view name) {
  // Does not destroy the instance; that is left to CoPlayAction, whose wait ends when the graph is
  // done or no longer valid.
  if (const Ref<PlayableDirector> action = GetAction(name)) action->Stop();
}

void BattleHero::OnDisable() {
  // If the object is still active, just this component was disabled; the routines go on and do
  // their own clearing up.
  if (object().activeInHierarchy()) return;
  // The routines have ended with the object's activity, so they will not clear up after themselves.
  for (const PlayingAction& action : std::exchange(m_PlayingActionList, {})) {
    if (action.director) Destroy(action.director->object());
  }
}

}  // namespace orbis
