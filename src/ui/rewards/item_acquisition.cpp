/*
 * Flies a gained item to its target in one of three styles chosen by `ItemId`. `Awake` fixes the
 * style and target and loads the parts, then `StartFly` picks a flyer and a curve for `Launch`.
 * The trail control moves that flyer frame by frame and calls back on arrival. The completion
 * methods end in the Lua count, which RotateToDown puts off until the shine's animation is over.
 */
#include "ui/rewards/item_acquisition.h"

#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/frame_clock.h"

namespace orbis {

void UIPropAcquisitionParamManager::Describe(TypeBuilder<UIPropAcquisitionParamManager>& type) {
  using Self = UIPropAcquisitionParamManager;
  type.NotExported()
      .Stored("RotateToUpFlyCurve", &Self::RotateToUpFlyCurve)
      .Stored("RotateToDestinationCurve", &Self::RotateToDestinationCurve)
      .Stored("RotateToDownCurve", &Self::RotateToDownCurve);
}

void UIPropAcquisitionTrailControl::Describe(TypeBuilder<UIPropAcquisitionTrailControl>& type) {
  using Self = UIPropAcquisitionTrailControl;
  type.NotExported()
      .Stored("TargetPosition", &Self::TargetPosition)
      .Stored("StartPosition", &Self::StartPosition)
      .Stored("PositionCurve", &Self::PositionCurve)
      .Stored("ScaleCurve", &Self::ScaleCurve);
}

// Restarts the flight from wherever the object now stands, so it must be in place before it is
// enabled. A `StartPosition` set earlier is overwritten.
void UIPropAcquisitionTrailControl::OnEnable() {
  m_Counter = 0;
  StartPosition = transform().position();
}

void UIPropAcquisitionTrailControl::Update() {
  if (m_Counter < timeLength()) {
    transform().SetPosition(Lerp(StartPosition, TargetPosition, PositionCurve.Evaluate(m_Counter)));
    m_Counter += Time().deltaTime();
    return;
  }
  // Set outright, since the last evaluated frame falls short of the curve's end.
  transform().SetPosition(TargetPosition);
  // Before the actions, so that one which fails is not run again in every frame.
  SetEnabled(false);
  // Runs over a copy, so an action may change `CallBack` without upsetting the loop.
  for (const auto& action : std::vector(CallBack)) action();
}

void UIPropAcquisitionItemFlyControl::Describe(TypeBuilder<UIPropAcquisitionItemFlyControl>& type) {
  using Self = UIPropAcquisitionItemFlyControl;
  type.Field("ItemId", &Self::ItemId)
      .Method("GetAnimationType", &Self::GetAnimationType)
      .Method("StartFly", &Self::StartFly)
      .Method("OnRotateToUpItemFlyComplete", &Self::OnRotateToUpItemFlyComplete)
      .Method("OnRotateToDestinationItemFlyComplete", &Self::OnRotateToDestinationItemFlyComplete)
      .Method("OnRotateToDownItemFlyComplete", &Self::OnRotateToDownItemFlyComplete)
      .Method("OnShiningComplete", &Self::OnShiningComplete)
      .Method("OnRotateToUpItemShiningComplete", &Self::OnRotateToUpItemShiningComplete)
      .Method("OnRotateToDestinationItemShiningComplete", &Self::OnRotateToDestinationItemShiningComplete);
}

// Both ends of a range count. So 10003 gives RotateToUp and 220000 gives RotateToDestination,
// while 240000 lies between the two larger ranges and falls through to RotateToDown, as does the
// default 0.
UIPropAcquisitionItemFlyControl::AnimationType UIPropAcquisitionItemFlyControl::GetAnimationType() const {
  const auto within = [this](int first, int last) { return ItemId >= first && ItemId <= last; };
  if (within(10001, 10005)) return AnimationType::RotateToUp;
  if (within(210000, 229999) || within(250000, 259999) || ItemId == 99998) return AnimationType::RotateToDestination;
  return AnimationType::RotateToDown;
}

void UIPropAcquisitionItemFlyControl::Awake() {
  m_ParamManager = LoadParams<UIPropAcquisitionParamManager>("ui/uipropacquisition/UIPropAcquisitionParams");
  // Decided once, so a later change of `ItemId` alters neither the style nor the parts loaded for
  // it.
  m_AnimationType = GetAnimationType();
  if (m_AnimationType == AnimationType::RotateToDown)
    m_ShiningObject = LoadPart("ui/uipropacquisition/UIPropAcquisition_below", transform());
  // RotateToUp loads no part because it moves the item's own "ItemFlyPanel"; RotateToDestination
  // needs the trail, and RotateToDown both the trail and the shine.
  if (m_AnimationType != AnimationType::RotateToUp)
    m_TrailObject = LoadPart("ui/uipropacquisition/UIPropAcquisition_trail", transform());
  // A snapshot in world space: the flight does not follow a target that moves later. Without a
  // target the effect's own position stands in.
  m_TargetPosition = TargetRectTransform ? TargetRectTransform->position() : transform().position();
}

void UIPropAcquisitionItemFlyControl::StartFly() {
  using Self = UIPropAcquisitionItemFlyControl;
  // Without curves there is no flight, but the item is still counted.
  if (!m_ParamManager) return CallLuaFunctionIncreaseCompleteItemNum();
  switch (m_AnimationType) {
    case AnimationType::RotateToUp:
      return Launch(itemFlyPanel(), m_ParamManager->RotateToUpFlyCurve, &Self::OnRotateToUpItemFlyComplete);
    case AnimationType::RotateToDestination:
      return Launch(m_TrailObject.get(), m_ParamManager->RotateToDestinationCurve,
                    &Self::OnRotateToDestinationItemFlyComplete);
    case AnimationType::RotateToDown:
      return Launch(m_TrailObject.get(), m_ParamManager->RotateToDownCurve, &Self::OnRotateToDownItemFlyComplete);
  }
}

SceneObject* UIPropAcquisitionItemFlyControl::itemFlyPanel() const {
  const Transform* child = transform().Find("ItemFlyPanel");
  return child ? &child->object() : nullptr;
}

// Starts a flight and leaves the ending to `arrival`. A missing flyer, or one without a trail
// control, is counted at once, because no arrival would ever do it.
void UIPropAcquisitionItemFlyControl::Launch(SceneObject* flyer, const AnimationCurve& curve, Arrival arrival) {
  auto* mover = flyer ? flyer->GetComponent<UIPropAcquisitionTrailControl>() : nullptr;
  if (!mover) return CallLuaFunctionIncreaseCompleteItemNum();
  flyer->SetActive(true);
  // The trail control disables itself on arrival, so activating the object alone would not set it
  // moving again. Target and curve may follow, since `OnEnable` reads only the position.
  mover->SetEnabled(true);
  mover->TargetPosition = m_TargetPosition;
  mover->PositionCurve = curve;
  // The effect may be gone when the flyer arrives, hence the test before the call.
  mover->CallBack.emplace_back([self = Ref<UIPropAcquisitionItemFlyControl>(this), arrival] {
    if (self) std::invoke(arrival, *self);
  });
}

// Hides the flown panel, then ends just as RotateToDestination does.
void UIPropAcquisitionItemFlyControl::OnRotateToUpItemFlyComplete() {
  if (SceneObject* flyer = itemFlyPanel()) flyer->SetActive(false);
  OnRotateToDestinationItemFlyComplete();
}

void UIPropAcquisitionItemFlyControl::OnRotateToDestinationItemFlyComplete() {
  PlayTargetTimeline();
  CallLuaFunctionIncreaseCompleteItemNum();
}

// Does not count yet when there is a shine: its animation leads to `OnShiningComplete`, which
// does. Without one the item is counted here.
void UIPropAcquisitionItemFlyControl::OnRotateToDownItemFlyComplete() {
  if (!m_ShiningObject) return CallLuaFunctionIncreaseCompleteItemNum();
  // Moved while still inactive, so it first appears at the target.
  m_ShiningObject->transform().SetPosition(m_TargetPosition);
  m_ShiningObject->SetActive(true);
}

void UIPropAcquisitionItemFlyControl::OnShiningComplete() {
  if (m_ShiningObject) m_ShiningObject->SetActive(false);
  CallLuaFunctionIncreaseCompleteItemNum();
}

void UIPropAcquisitionShiningItem::Describe(TypeBuilder<UIPropAcquisitionShiningItem>& type) {
  type.NotExported().Method("OnAnimationComplete", &UIPropAcquisitionShiningItem::OnAnimationComplete);
}

void UIPropAcquisitionShiningItem::OnAnimationComplete() {
  // The search upwards succeeds because `Awake` loads the shine as a child of the effect.
  if (auto* effect = object().GetComponentInParent<UIPropAcquisitionItemFlyControl>()) effect->OnShiningComplete();
}

}  // namespace orbis
