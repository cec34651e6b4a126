/*
 * Carries out the battle report actions that have one plain effect: an animation, a sound, an
 * outline, a child shown or hidden, a timeline, a turn, a pause or a camera shake.
 * ResolveActionItem has to run first, since it copies the settings out of the Lua config;
 * OnStartAction then acts on them and sets IsProcessingAction. Where an item defines
 * OnFinishAction here, that ends or reverses the effect and sets IsFinishAction. Durations are
 * kept in milliseconds and divided by 1000 for tweens and the camera.
 */
#include <fmt/format.h>

#include <cmath>

#include "battle/report/action_items.h"
#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "battle/timeline/control/timeline_behaviour.h"
#include "core/audio/audio_controller.h"
#include "core/log/gated_console.h"
#include "core/lua/lua_table_expand.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "ui/panels/game_panels.h"
#include "ui/panels/ui_base.h"
#include "ui/panels/ui_controller.h"

namespace orbis {
namespace {

// The search goes on behind each replacement, so inserted text is not searched again: "a/a/b" with
// "a/" turned into "ba/" gives "ba/ba/b". `from` must not be empty, as an empty one matches
// everywhere and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

void ActionRunnerItemAnimator::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                                 Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes) {
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), std::move(relatedHeroes));
  _animationName = AnimationConfig::animationName.Read(config);
  _resetActionTo0 = AnimationConfig::resetActionTo0.Read(config);
  _setNormalTo = AnimationConfig::setNormalTo.Read(config);
  _animatorIntParamName = AnimationConfig::animatorIntParamName.Read(config);
  _animatorIntParamValue = AnimationConfig::animatorIntParamValue.Read(config);
}

void ActionRunnerItemAnimator::OnStartAction() {
  const int id = ActionHero ? ActionHero->ID : 0;
  GatedConsole::Warning(fmt::format("Hero{}  Play {} At {} , The RealTime is {} , the SetNormalToValue Is {}", id,
                                    _animationName, StartActionTime, BattleTime(), _setNormalTo));
  // Set before the checks below, so that the item counts as started even when its hero is gone,
  // dead or without an animator.
  IsProcessingAction = true;
  if (!ActionHero || ActionHero->IsDead || !ActionHero->animator) return;
  Animator& animator = *ActionHero->animator;
  // Time 0 plays the state from its beginning, also when the animator is already in it. An empty
  // name skips this and still lets the two parameters below be set.
  if (!_animationName.empty()) animator.Play(_animationName, Animator::kAllLayers, 0.0f);
  if (_resetActionTo0) animator.SetInteger("Action", 0);
  if (animator.GetInteger("Normal") != _setNormalTo) animator.SetInteger("Normal", _setNormalTo);
}

void ActionRunnerItemAudio::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                              Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes) {
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), std::move(relatedHeroes));
  _audioClipName = AudioConfig::audioClipName.Read(config);
}

// The length of the sound is known only once it plays, so the end time from the config holds until
// then, and stays in force when there is no clip name or no source.
void ActionRunnerItemAudio::OnStartAction() {
  IsProcessingAction = true;
  if (_audioClipName.empty()) return;
  const Ref<AudioController> audio = AudioController::instance();
  _audioSource = audio ? audio->PlayBattleAudio(_audioClipName) : nullptr;
  if (!_audioSource || !_audioSource->clip()) return GatedConsole::Warning("no audio source");
  // Whole milliseconds, rounded up, so that the item never ends before its sound; the small allowance keeps a length
  // that is whole in milliseconds from going up by one through the float's error.
  const double milliseconds = static_cast<double>(_audioSource->clip()->length()) * 1000;
  // A clip of 1.25 s gives 1249.999 after the allowance and so 1250 ms; one of 1.2504 s gives
  // 1250.399 and so 1251 ms.
  ActionDuration = static_cast<int>(std::ceil(milliseconds - 1e-3));
  EndActionTime = StartActionTime + static_cast<float>(ActionDuration);
}

// The source is kept from OnStartAction for this: a skipped battle would otherwise go on sounding
// until the clip ran out.
void ActionRunnerItemAudio::OnActionWhenSkip() {
  if (_audioSource) _audioSource->Stop();
}

void ActionRunnerItemChangeOutline::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                                      Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes) {
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), std::move(relatedHeroes));
  _outlineColor = OutlineConfig::outlineColor.Read(config);
}

void ActionRunnerItemChangeOutline::OnStartAction() {
  IsProcessingAction = true;
  if (ActionHero) ActionHero->ChangeHeroOutLine(_outlineColor, true);
}

// Passes the same colour as OnStartAction with the flag turned round, so _outlineColor must stay
// unchanged between the two.
void ActionRunnerItemChangeOutline::OnFinishAction() {
  IsFinishAction = true;
  if (ActionHero) ActionHero->ChangeHeroOutLine(_outlineColor, false);
}

// Looks the child up once, while resolving, so that start and finish only switch the object found
// here. If there is no hero or no such child, _childGo is not set by this call.
void ActionRunnerItemActive::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                               Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes) {
  // The parameter is moved into the base class, so the code below has to read the ActionHero
  // member instead.
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), std::move(relatedHeroes));
  _childName = ActiveConfig::childName.Read(config);
  _isActive = ActiveConfig::isActive.Read(config);
  const size_t slash = _childName.find('/');
  // Checked before the hero, so that a malformed path is reported even for an item without one.
  if (slash == std::string::npos) throw Error("the child \"{}\" to show or hide needs a path with /", _childName);
  if (!ActionHero) return;
  // With "m01/weapon" in the config and "m07" as ModelName, `first` is "m01" and the path searched
  // for is "m07/weapon".
  const std::string first = _childName.substr(0, slash);
  GatedConsole::Info(first + " ===> " + ActionHero->ModelName);
  // The first step names the model, which is the hero's own whatever the config was written for.
  const std::string path = ReplaceAll(_childName, first + "/", ActionHero->ModelName + "/");
  const Transform* child = ActionHero->transform().Find(path);
  if (!child) return GatedConsole::Error(ActionHero->ModelName + " 找不到隐藏和显示的对象 " + path);
  _childGo = child->object();
}

void ActionRunnerItemActive::OnStartAction() {
  IsProcessingAction = true;
  if (_childGo) _childGo->SetActive(_isActive);
}

// Sets the opposite of the configured state, not the state the child had before the action: an
// item that shows a child leaves it hidden.
void ActionRunnerItemActive::OnFinishAction() {
  IsFinishAction = true;
  if (_childGo) _childGo->SetActive(!_isActive);
}

void ActionRunnerItemPlayTimeLine::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                                     Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes) {
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), std::move(relatedHeroes));
  _timeLineName = TimeLineConfig::timeLineName.Read(config);
}

// The timeline belongs to the "UIPveBattle" panel rather than to the hero; without that panel or
// its TimelineBehaviour nothing is played.
void ActionRunnerItemPlayTimeLine::OnStartAction() {
  IsProcessingAction = true;
  const UIBase* panel = GamePanels::instance().main->Get("UIPveBattle").get();
  if (TimelineBehaviour* timelines = panel ? panel->object().GetComponent<TimelineBehaviour>() : nullptr) {
    timelines->Play(_timeLineName);
  }
}

void ActionRunnerItemRotation::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                                 Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes) {
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), std::move(relatedHeroes));
  _lookAt = RotationConfig::lookAtTR.Read(config);
  // The vector is optional, and OnStartAction uses it only when _lookAt is empty.
  if (const LuaTableRef vector = RotationConfig::lookAtVector.Read(config)) {
    _lookAtVector3 = {VectorConfig::x.Read(vector), VectorConfig::y.Read(vector), VectorConfig::z.Read(vector)};
  }
}

// Tells whether the target to look at is the turning hero itself. Only the first related hero is
// compared, by ID, and a plain rotation by vector never counts.
bool ActionRunnerItemRotation::TurnsToItself() const {
  if (_lookAt.empty()) return false;
  // "RelatedHero|head" gives "RelatedHero"; without a "|" the whole string is the kind, because
  // substr takes npos as the rest.
  const std::string_view kind = std::string_view(_lookAt).substr(0, _lookAt.find('|'));
  if (kind == "ActionHero") return true;
  return kind == "RelatedHero" && !RelatedHeroes.empty() && RelatedHeroes.front() && ActionHero &&
         RelatedHeroes.front()->ID == ActionHero->ID;
}

void ActionRunnerItemRotation::OnStartAction() {
  IsProcessingAction = true;
  if (!ActionHero) return;
  Transform& root = ActionHero->transform();
  const float seconds = static_cast<float>(ActionDuration) / 1000;
  // A bind node takes precedence over the vector. Either turn lasts the whole action, so a
  // duration of 500 ms becomes 0.5 s.
  if (_lookAt.empty()) {
    DOLocalRotate(root, _lookAtVector3, seconds);
    return;
  }
  const Ref<Transform> node = GetBindNodeTr(_lookAt);
  if (!node) return GatedConsole::Error(fmt::format("找不到转向点：{}  {}", _lookAt, ActionDuration));
  _lookAtTweener = DOLookAt(root, node->position(), seconds, true);
}

// Ends the look-at turn with the action, so that it does not go on rotating the hero's root
// afterwards.
void ActionRunnerItemRotation::OnFinishAction() {
  IsFinishAction = true;
  KillTween(_lookAtTweener);
}

void ActionRunnerItemPauseBattle::OnStartAction() {
  IsProcessingAction = true;
  // The length of the pause is the class's constant; ActionDuration has no part in it.
  if (ActionHero) ActionHero->ActiveToPauseBattle(kPauseMilliseconds);
}

void ActionRunnerItemShakeCamera::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                                    Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes) {
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), std::move(relatedHeroes));
  _strength = ShakeConfig::strength.Read(config);
  _vibrato = ShakeConfig::vibrato.Read(config);
}

void ActionRunnerItemShakeCamera::OnStartAction() {
  IsProcessingAction = true;
  Manager().ShakeCamera(static_cast<float>(ActionDuration) / 1000, _strength, _vibrato, false);
}

// Tells the manager that the shake is over, as the counterpart to ShakeCamera in OnStartAction.
void ActionRunnerItemShakeCamera::OnFinishAction() {
  IsFinishAction = true;
  Manager().FinishShakeCamera();
}

}  // namespace orbis
