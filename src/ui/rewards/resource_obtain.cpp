/*
 * Scatters an icon from its anchor and then flies it to a point in the world. `Awake` tilts the
 * icon and loads the timings, `Start` draws the scatter point, and `Update` runs the first stage
 * by hand. `OnStage1Complete` passes the second stage to a tween, whose end hides the icon, plays
 * the target's timeline and counts the item.
 */
#include "ui/rewards/resource_obtain.h"

#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {
namespace {

constexpr float kMostTilt = 10;

}  // namespace

void UIResObtainParamManager::Describe(TypeBuilder<UIResObtainParamManager>& type) {
  using Self = UIResObtainParamManager;
  type.Constructor([] { return CreateAsset<Self>(); })
      .Field("Stage1Time", &Self::Stage1Time)
      .Field("Stage2Time", &Self::Stage2Time)
      .Field("Scale", &Self::Scale)
      .Field("TimeRange", &Self::TimeRange);
}

void UIResObtainItemFlyControl::Describe(TypeBuilder<UIResObtainItemFlyControl>& type) {
  using Self = UIResObtainItemFlyControl;
  type.Requires<RectTransform>()
      .Field("TargetPosition", &Self::TargetPosition)
      .Field("IsReverseY", &Self::IsReverseY)
      .Stored("Stage1RangeRadius", &Self::Stage1RangeRadius)
      .Method("GetStage1FinalRectTransformPoint", &Self::GetStage1FinalRectTransformPoint)
      .Method("OnStage1Complete", &Self::OnStage1Complete)
      .Method("OnStage2Complete", &Self::OnStage2Complete);
}

void UIResObtainItemFlyControl::Awake() {
  m_MyRectTransform = RectTransform::Of(&transform());
  const float tilt = Engine::current().random().Range(-kMostTilt, kMostTilt);
  // Multiplied onto the rotation the icon already has, so the template's own turn is kept and the
  // random one, from -10 to 10 about z, is added.
  transform().SetLocalRotation(transform().localRotation() * FromEuler({0, 0, tilt}));
  m_ParamManager = LoadParams<UIResObtainParamManager>("ui/uiresobtain/UIResObtainParams");
}

void UIResObtainItemFlyControl::Start() {
  // `Update` and `OnStage1Complete` use the timings unchecked. Leaving before the flag is set
  // keeps both from running without them, and the item is still counted.
  if (!m_ParamManager) return OnStage2Complete();
  m_IsStage1Enabled = true;
  m_Stage1FinalRectTransformPoint = GetStage1FinalRectTransformPoint();
}

// With a radius of 300, x lies between -300 and 300 and y between 0 and 300, so the points fill a
// rectangle and not a circle. For a lower target y is negated, unless `IsReverseY` is also set,
// which makes the two sides equal and leaves y positive. A target at the same height counts as not
// lower.
Vector3 UIResObtainItemFlyControl::GetStage1FinalRectTransformPoint() const {
  Random& random = Engine::current().random();
  const float x = random.Range(-Stage1RangeRadius, Stage1RangeRadius);
  const float y = random.Range(0.0f, Stage1RangeRadius);
  const bool targetIsLower = TargetPosition.y < transform().position().y;
  return {x, targetIsLower != IsReverseY ? -y : y, 0};
}

void UIResObtainItemFlyControl::Update() {
  if (!m_IsStage1Enabled) return;
  const float duration = m_ParamManager->Stage1Time;
  if (m_Stage1TimeCounter < duration) {
    // Scales the point by the share of time gone: after 0.25 of 0.5 seconds the icon is halfway
    // out. A duration of 0 never gets here, so there is no division by zero.
    m_MyRectTransform->SetAnchoredPosition(m_Stage1FinalRectTransformPoint * (m_Stage1TimeCounter / duration));
    m_Stage1TimeCounter += Time().deltaTime();
    return;
  }
  m_MyRectTransform->SetAnchoredPosition(m_Stage1FinalRectTransformPoint);
  // Cleared before the next stage starts, so `Update` no longer sets the position while the tween
  // moves the icon.
  m_IsStage1Enabled = false;
  m_Stage1TimeCounter = duration;
  OnStage1Complete();
}

void UIResObtainItemFlyControl::OnStage1Complete() {
  const Ref<UIResObtainItemFlyControl> self = this;
  DOMove(transform(), TargetPosition, m_ParamManager->Stage2Time)->OnComplete([self] {
    if (self) self->OnStage2Complete();
  });
}

void UIResObtainItemFlyControl::OnStage2Complete() {
  // The object is hidden first, yet the count still finds its panel because that search includes
  // inactive objects.
  object().SetActive(false);
  PlayTargetTimeline();
  CallLuaFunctionIncreaseCompleteItemNum();
}

}  // namespace orbis
