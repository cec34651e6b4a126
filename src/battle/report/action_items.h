#pragma once

#include <memory>
#include <string>

#include "battle/report/action_configs.h"
#include "battle/report/action_runner_item.h"
#include "engine/base/maths.h"
#include "engine/tween/tween.h"

// The kinds of presentation items. What each key means is in docs/battle-report.md.
namespace orbis {

class AudioSource;
class SceneObject;

/// An effect placed on a node, and perhaps flown straight, in jumps or along a curve to a target.
class ActionRunnerItemEffect : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  void OnStartAction() override;
  void OnFinishAction() override;
  void OnHeroDie() override;
  void OnActionWhenSkip() override;

  std::string RawAssetBundlePath;
  std::string AssetBundlePath;
  std::string EffectParent;
  std::string EffectReferTo;
  std::string EffectRotateTo;
  Ref<Transform> EffectParentTR;
  Ref<Transform> EffectReferToTR;
  Ref<Transform> EffectRotateToTR;
  Ref<SceneObject> EffectGo;

 private:
  /// The world position of a flight's target, taken now; false when it names no node.
  bool FlightTarget(const LuaTableRef& flight, const ConfigKey<std::string>& key, Vector3& target);
  void Fly(Transform& effect);

  bool _isMoveAble = false;
  Vector3 _moveTarget{};
  bool _isJumpAble = false;
  float _jumpPower = EffectConfig::Jump::power.absent;
  int _jumpTimes = EffectConfig::Jump::times.absent;
  Vector3 _jumpTarget{};
  bool _isBezierAble = false;
  Vector3 _bszierTarget{};
  float _bezierPower = 0;
  int _flyTime = 0;
  bool _initRotation = false;
  Vector3 initRotationEuler{};
  bool _initLocalPosition = false;
  Vector3 _initLocalPostionVector{};
  bool _ignoreBlackScreen = EffectConfig::ignoreBlackScreen.absent;
  bool _error = false;
};

/// A number that pops over a hero, and the hit-point bars that follow it.
class ActionRunnerItemDmageTips : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  /// Moves the start later by `offset` milliseconds and lasts a second from there.
  void ResetValue(int value, int offset, bool isCritical, bool isDod, bool isPar);
  void OnStartAction() override;
  void OnFinishAction() override;
  void OnActionWhenPause() override { GiveTipBack(); }
  void OnActionWhenSkip() override;

  int value() const { return _dmageValue; }
  /// The object it shows, while it holds one.
  const Ref<SceneObject>& tip() const { return _tips; }

 private:
  void GiveTipBack();

  int _dmageValue = 0;
  std::string _assetBundlePath;
  Ref<SceneObject> _tips;
  bool _isCritical = false;
  bool _isDod = false;
  bool _isPar = false;
};

/// A coloured text that pops over a hero; one hero's follow each other.
class ActionRunnerItemTextTips : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  void OnStartAction() override;
  void OnFinishAction() override;
  void OnActionWhenPause() override { GiveTipBack(); }
  void OnActionWhenSkip() override;

  const Ref<SceneObject>& tip() const { return _tips; }

 private:
  void GiveTipBack();

  std::string _assetBundlePath;
  Ref<SceneObject> _tips;
  std::string _localizationID;
  std::string _tipsParent;
  std::string _tipsColor;
};

class ActionRunnerItemAnimator : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  void OnStartAction() override;

 private:
  std::string _animationName;
  std::string _animatorIntParamName;
  int _animatorIntParamValue = 0;
  bool _resetActionTo0 = false;
  int _setNormalTo = AnimationConfig::setNormalTo.absent;
};

/// A battle sound; the item lasts as long as its clip.
class ActionRunnerItemAudio : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  void OnStartAction() override;
  void OnActionWhenSkip() override;

 private:
  std::string _audioClipName;
  Ref<AudioSource> _audioSource;
};

class ActionRunnerItemChangeOutline : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  void OnStartAction() override;
  void OnFinishAction() override;

 private:
  std::string _outlineColor;
};

/// Shows or hides a part of the hero's model while it runs.
class ActionRunnerItemActive : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  void OnStartAction() override;
  void OnFinishAction() override;

 private:
  std::string _childName;
  bool _isActive = ActiveConfig::isActive.absent;
  Ref<SceneObject> _childGo;
};

/// A timeline of the battle panel.
class ActionRunnerItemPlayTimeLine : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  void OnStartAction() override;

 private:
  std::string _timeLineName;
};

/// Turns the hero toward a node, about the vertical axis, or to a fixed local rotation.
class ActionRunnerItemRotation : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  void OnStartAction() override;
  void OnFinishAction() override;

  /// It would turn the hero toward itself.
  bool TurnsToItself() const;

 private:
  std::string _lookAt;
  Vector3 _lookAtVector3{};
  TweenHandle _lookAtTweener;
};

/// Slows the battle and darkens all but the caster for 50 ms of battle time.
class ActionRunnerItemPauseBattle : public ActionRunnerItem {
 public:
  static constexpr float kPauseMilliseconds = 50;

  void OnStartAction() override;
  bool IsPauseBattle() const override { return true; }
};

class ActionRunnerItemShakeCamera : public ActionRunnerItem {
 public:
  void ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData, Ref<Hero> actionHero,
                         std::vector<Ref<Hero>> relatedHeroes) override;
  void OnStartAction() override;
  void OnFinishAction() override;

 private:
  float _strength = 0;
  int _vibrato = 0;
};

}  // namespace orbis
