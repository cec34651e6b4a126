#pragma once

#include <functional>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/scene/asset.h"
#include "ui/rewards/fly_effect.h"

namespace orbis {

/// How far each style of flight has come, from 0 to 1, after so many seconds.
struct UIPropAcquisitionParamManager : ScriptableObject {
  static void Describe(TypeBuilder<UIPropAcquisitionParamManager>& type);

  AnimationCurve RotateToUpFlyCurve = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve RotateToDestinationCurve = RotateToUpFlyCurve;
  AnimationCurve RotateToDownCurve = RotateToUpFlyCurve;
};

/// Moves its object in a straight line from where it was enabled, and disables itself on arrival.
class UIPropAcquisitionTrailControl : public Component {
 public:
  static void Describe(TypeBuilder<UIPropAcquisitionTrailControl>& type);

  float timeLength() const { return PositionCurve.keys.empty() ? 0 : PositionCurve.keys.back().time; }

  Vector3 TargetPosition;
  Vector3 StartPosition;
  AnimationCurve PositionCurve;
  /// Content may hold one; the flight does not use it.
  AnimationCurve ScaleCurve;
  std::vector<std::function<void()>> CallBack;

 private:
  void OnEnable() override;
  void Update() override;

  float m_Counter = 0;
};

/// Flies an item that the player has gained, in a style that follows from its id. Its template calls `StartFly`.
class UIPropAcquisitionItemFlyControl : public FlyEffect {
 public:
  enum class AnimationType { RotateToUp, RotateToDestination, RotateToDown };

  static void Describe(TypeBuilder<UIPropAcquisitionItemFlyControl>& type);

  AnimationType GetAnimationType() const;
  void StartFly();

  void OnRotateToUpItemFlyComplete();
  void OnRotateToDestinationItemFlyComplete();
  void OnRotateToDownItemFlyComplete();
  void OnShiningComplete();
  void OnRotateToUpItemShiningComplete() { CallLuaFunctionIncreaseCompleteItemNum(); }
  void OnRotateToDestinationItemShiningComplete() { CallLuaFunctionIncreaseCompleteItemNum(); }

  int ItemId = 0;

 private:
  using Arrival = void (UIPropAcquisitionItemFlyControl::*)();

  void Awake() override;
  SceneObject* itemFlyPanel() const;
  void Launch(SceneObject* flyer, const AnimationCurve& curve, Arrival arrival);

  Ref<UIPropAcquisitionParamManager> m_ParamManager;
  AnimationType m_AnimationType = AnimationType::RotateToUp;
  Ref<SceneObject> m_ShiningObject;
  Ref<SceneObject> m_TrailObject;
  Vector3 m_TargetPosition;
};

/// On the shine of an item's flight, whose animation tells it when it is over.
class UIPropAcquisitionShiningItem : public Component {
 public:
  static void Describe(TypeBuilder<UIPropAcquisitionShiningItem>& type);

  void OnAnimationComplete();
};

}  // namespace orbis
