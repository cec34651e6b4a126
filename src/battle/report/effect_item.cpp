/*
 * Shows a pooled effect object at a node and may send it on a straight, jumping or curved flight.
 * ResolveActionItem reads the config and looks up nodes and flight targets at the push;
 * OnStartAction later fetches the object, resets and places it, and calls Fly; OnFinishAction
 * hands it back. A needed node that is missing sets _error, after which the start shows nothing
 * while the item still runs out its time. EffectGo holds the object between start and finish.
 */
#include "battle/report/action_items.h"
#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "core/log/gated_console.h"
#include "core/scene/children.h"
#include "core/scene/tween_extras.h"
#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {
namespace {

/// Effects longer than this end when their hero dies; shorter ones play out.
constexpr int kOutlivesDeath = 3000;

Vector3 ReadVector(const LuaTableRef& table) {
  return {VectorConfig::x.Read(table), VectorConfig::y.Read(table), VectorConfig::z.Read(table)};
}

/// Over the black screen of a skill pause. The shared materials change, once for every instance of the effect.
void DrawAboveBlackScreen(const SceneObject& effect) {
  for (Renderer* renderer : effect.GetComponentsInChildren<Renderer>(true)) {
    for (const Ref<Material>& material : renderer->sharedMaterials()) {
      if (material) {
        // The remainder keeps a material's place within its band, so materials from the same band
        // keep their order among themselves.
        material->SetRenderQueue(material->renderQueue() % kOutlineBandWidth +
                                 static_cast<int>(OutlineLayer::OutlineHighlightPoisoning));
      }
    }
  }
}

}  // namespace

bool ActionRunnerItemEffect::FlightTarget(const LuaTableRef& flight, const ConfigKey<std::string>& key,
                                          Vector3& target) {
  const Ref<Transform> node = GetBindNodeTr(key.Read(flight));
  if (!node) return false;
  target = node->position();
  _flyTime = EffectConfig::FlightMilliseconds(EffectConfig::flyTime.Read(flight), ActionDuration);
  return true;
}

void ActionRunnerItemEffect::ResolveActionItem(const LuaTableRef& config, const LuaTableRef& eventData,
                                               Ref<Hero> actionHero, std::vector<Ref<Hero>> relatedHeroes) {
  _error = false;
  ActionRunnerItem::ResolveActionItem(config, eventData, std::move(actionHero), std::move(relatedHeroes));
  RawAssetBundlePath = EffectConfig::assetBundlePath.Read(config);
  if (RawAssetBundlePath.empty()) return;
  // This is the key for both fetching and recycling: "Hero/Fire" becomes "character/hero/fire".
  // The raw path is kept beside it for TryRemoveAction.
  AssetBundlePath = ToLower("Character/" + RawAssetBundlePath);
  EffectParent = EffectConfig::effectParent.Read(config);
  EffectReferTo = EffectConfig::effectReferTo.Read(config);
  EffectRotateTo = EffectConfig::effectRotateTo.Read(config);
  _ignoreBlackScreen = EffectConfig::ignoreBlackScreen.Read(config);
  if (EffectParent.empty()) EffectParent = EffectReferTo;

  bool forceBreak = false;
  if (!EffectParent.empty()) EffectParentTR = GetBindNodeTr(EffectParent);
  if (!EffectReferTo.empty()) EffectReferToTR = GetBindNodeTr(EffectReferTo, forceBreak);
  // One of the two nodes is enough. With a parent alone the effect sits at the parent's origin;
  // with a reference node alone it has no parent. Only the reference lookup can force the item to
  // be given up.
  if (forceBreak || (!EffectParentTR && !EffectReferToTR)) {
    _error = true;
    return;
  }
  if (!EffectRotateTo.empty()) EffectRotateToTR = GetBindNodeTr(EffectRotateTo);
  if (const LuaTableRef rotation = EffectConfig::initRotationArgs.Read(config)) {
    _initRotation = true;
    initRotationEuler = ReadVector(rotation);
  }
  if (const LuaTableRef position = EffectConfig::initLocalPositionArgs.Read(config)) {
    _initLocalPosition = true;
    _initLocalPostionVector = ReadVector(position);
  }
  // Targets are taken now, where they stand when the event is pushed.
  if (const LuaTableRef move = EffectConfig::Move::table.Read(config)) {
    _isMoveAble = true;
    // A flight without a target gives up the whole effect, not just the flight.
    if (!FlightTarget(move, EffectConfig::Move::target, _moveTarget)) return void(_error = true);
  }
  if (const LuaTableRef jump = EffectConfig::Jump::table.Read(config)) {
    _isJumpAble = true;
    _jumpPower = EffectConfig::Jump::power.Read(jump);
    _jumpTimes = EffectConfig::Jump::times.Read(jump);
    if (!FlightTarget(jump, EffectConfig::Jump::target, _jumpTarget)) return void(_error = true);
  }
  if (const LuaTableRef curve = EffectConfig::Curve::table.Read(config)) {
    _isBezierAble = true;
    _bezierPower = EffectConfig::Curve::power.Read(curve);
    if (!FlightTarget(curve, EffectConfig::Curve::target, _bszierTarget)) return void(_error = true);
  }
}

void ActionRunnerItemEffect::OnStartAction() {
  // Set before the early returns, because an item that shows nothing must still count as started;
  // otherwise it would be started again in every frame and never end.
  IsProcessingAction = true;
  if (_error || RawAssetBundlePath.empty()) return;
  HeroBattleManager& manager = Manager();
  GatedConsole::Info(AssetBundlePath);
  bool isFromPool = false;
  EffectGo = manager.GetInstanceFromPool(AssetBundlePath, isFromPool);
  if (!EffectGo) return Console::Error("can not find the effect with assetsname " + AssetBundlePath);
  Transform& effect = EffectGo->transform();
  // A flight of its former use may still be under way.
  Tween::KillAll(effect);
  if (_ignoreBlackScreen) DrawAboveBlackScreen(*EffectGo);
  // The parent comes first, since the local values reset below are measured from it.
  if (effect.parent() != EffectParentTR.get()) effect.SetParent(EffectParentTR.get(), true);
  effect.SetLocalScale(Vector3(1));
  effect.SetLocalRotation(Quaternion(1, 0, 0, 0));
  effect.SetLocalPosition({});
  if (EffectReferToTR) {
    effect.SetPosition(EffectReferToTR->position());
    effect.SetRotation(GetInverseNode(*EffectReferToTR).rotation());
  }
  // Later settings override earlier ones: fixed angles replace the node's rotation, and a local
  // position replaces the node's place. LookAt comes last because its direction depends on the
  // final position.
  if (_initRotation) effect.SetEulerAngles(initRotationEuler);
  if (_initLocalPosition) effect.SetLocalPosition(_initLocalPostionVector);
  if (EffectRotateToTR) effect.LookAt(EffectRotateToTR->position());
  // Trails are cleared after the placing, so that none stretches from the object's former place to
  // the new one.
  for (TrailRenderer* trail : EffectGo->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
  EffectGo->SetActive(true);
  Fly(effect);
}

void ActionRunnerItemEffect::Fly(Transform& effect) {
  const float seconds = static_cast<float>(_flyTime) / 1000;
  // If a config has several flights, the straight one wins over the jump and the jump over the
  // curve.
  if (_isMoveAble) {
    effect.LookAt(_moveTarget);
    DOMove(effect, _moveTarget, seconds);
  } else if (_isJumpAble) {
    DOJump(effect, _jumpTarget, _jumpPower, _jumpTimes, seconds);
  } else if (_isBezierAble) {
    // Without a node to start from, the curve starts where the effect has been put.
    const Vector3 p0 = EffectReferToTR ? EffectReferToTR->position() : effect.position();
    const Vector3 d = _bszierTarget - p0;
    const float length = glm::length(d);
    // When start and target coincide, this avoids a division by zero, and all four curve points
    // fall together.
    const Vector3 n = length > 0 ? d / length : Vector3(0);
    const Vector3 across = glm::cross(n, kUp);
    // A vertical flight has no sideways direction, so side is zero and the curve becomes a
    // straight line.
    const Vector3 side = glm::length(across) > 0 ? glm::normalize(across) : Vector3(0);
    auto curve = std::make_shared<Bezier>();
    curve->p0 = p0;
    // For a flight from the origin to (10, 0, 0) with a power of 2 and kUp as (0, 1, 0), side is
    // (0, 0, 1), p1 is (3.3, 0, 2) and p2 is (6.6, 0, 2). A negative power bends it the other way.
    curve->p1 = p0 + n * length * 0.33f + side * _bezierPower;
    curve->p2 = p0 + n * length * 0.66f + side * _bezierPower;
    curve->p3 = _bszierTarget;
    TweenExtras::DoBezierMove(effect, curve, seconds);
  }
}

void ActionRunnerItemEffect::OnFinishAction() {
  IsFinishAction = true;
  if (RawAssetBundlePath.empty() || !EffectGo) return;
  // Instance is asked directly because Manager would throw when the manager is gone; the reference
  // is then simply dropped.
  if (const Ref<HeroBattleManager> manager = HeroBattleManager::Instance()) {
    manager->RecycleInstanceToPool(AssetBundlePath, EffectGo, true);
  }
  EffectGo = nullptr;
}

void ActionRunnerItemEffect::OnHeroDie() {
  if (ActionDuration <= kOutlivesDeath) return;
  ActionDuration = 0;
  // A running effect ends at the first step after the clock moves past this moment, and
  // OnFinishAction then recycles the object.
  EndActionTime = BattleTime();
}

void ActionRunnerItemEffect::OnActionWhenSkip() {
  // The object is only hidden here. It stays held until OnFinishAction returns it to the pool, and
  // a later start shows it again.
  if (EffectGo) EffectGo->SetActive(false);
}

}  // namespace orbis
