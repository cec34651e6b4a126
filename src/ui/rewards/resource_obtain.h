#pragma once

#include "engine/scene/asset.h"
#include "ui/rewards/fly_effect.h"

namespace orbis {

/// The seconds that an icon takes to scatter and to fly. `Scale` and `TimeRange` are the scripts' to use.
struct UIResObtainParamManager : ScriptableObject {
  static void Describe(TypeBuilder<UIResObtainParamManager>& type);

  float Stage1Time = 0;
  float Stage2Time = 0;
  float Scale = 0;
  Vector2 TimeRange;
};

/// An icon that scatters to a random point near its anchor, flies to `TargetPosition` and hides itself.
class UIResObtainItemFlyControl : public FlyEffect {
 public:
  static void Describe(TypeBuilder<UIResObtainItemFlyControl>& type);

  /// A new draw, on the target's side of the anchor unless `IsReverseY` is set.
  Vector3 GetStage1FinalRectTransformPoint() const;
  void OnStage1Complete();
  void OnStage2Complete();

  /// In the world.
  Vector3 TargetPosition;
  bool IsReverseY = false;
  float Stage1RangeRadius = 300;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  Ref<RectTransform> m_MyRectTransform;
  Ref<UIResObtainParamManager> m_ParamManager;
  float m_Stage1TimeCounter = 0;
  bool m_IsStage1Enabled = false;
  Vector3 m_Stage1FinalRectTransformPoint;
};

}  // namespace orbis
