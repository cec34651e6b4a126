#pragma once

#include "ui/rewards/fly_effect.h"

namespace orbis {

class Camera;

/// A harvest: a trail darts across the panel, then the resource's glow shows at the target. Its template calls
/// `StartFly`. The glow, and the trail once it has flown, belong to the panel and outlive the effect.
class UIResourceFieldItemFlyControl : public FlyEffect {
 public:
  static void Describe(TypeBuilder<UIResourceFieldItemFlyControl>& type);

  /// The trail flies to where the glow last was: at first, the panel's origin. Does nothing without a target.
  void StartFly();
  void OnFlyComplete();
  void OnShiningComplete();

  int ResourceId = 0;

 private:
  void Awake() override;
  UIBase* panel() const override;

  Ref<SceneObject> m_TrailObject;
  Ref<SceneObject> m_ShiningObject;
  Ref<UIBase> m_RootUI;
};

/// On the glow of one resource, whose animation tells it when it is over.
class UIResourceFieldTopItem : public Component {
 public:
  static void Describe(TypeBuilder<UIResourceFieldTopItem>& type);

  void OnAnimationComplete();

  Ref<UIResourceFieldItemFlyControl> item;
};

/// Keeps an element of a panel over an object of the scene, or else over a point that the interface's camera sees.
class UIResourceFieldDynamicAnchor : public Component {
 public:
  static void Describe(TypeBuilder<UIResourceFieldDynamicAnchor>& type);

  void UpdatePosition();

  Ref<Transform> Anchor3DTransform;
  /// With an x or a y of exactly 0 it counts as not set.
  Vector3 Anchor3DPosition;

 private:
  void Awake() override;
  void OnEnable() override { UpdatePosition(); }
  void Update() override { UpdatePosition(); }

  Ref<UIBase> m_RootUI;
  Ref<Camera> m_MainCamera;
  Ref<Camera> m_UICamera;
};

}  // namespace orbis
