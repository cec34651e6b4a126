/*
 * Plays a harvest in two steps, a trail and then a glow, and separately pins panel elements over
 * points in the world. `Awake` loads both parts, `StartFly` sends the trail off, and
 * `OnFlyComplete` shows the glow at the target. The glow's animation comes back through
 * `UIResourceFieldTopItem` to `OnShiningComplete`, which hides the glow and counts the item. The
 * anchor shares no state with this and recomputes its place in every `Update`.
 */
#include "ui/rewards/resource_field.h"

#include "core/objects/root_objects.h"
#include "core/scene/name_search.h"
#include "engine/base/console.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "ui/panels/ui_base.h"

namespace orbis {
namespace {

constexpr float kTrailSeconds = 0.25f;

}  // namespace

void UIResourceFieldItemFlyControl::Describe(TypeBuilder<UIResourceFieldItemFlyControl>& type) {
  using Self = UIResourceFieldItemFlyControl;
  type.Field("ResourceId", &Self::ResourceId)
      .Method("StartFly", &Self::StartFly)
      .Method("OnFlyComplete", &Self::OnFlyComplete)
      .Method("OnShiningComplete", &Self::OnShiningComplete);
}

// Answers the panel found in `Awake`, so the count goes to the same panel that holds the glow. It
// is null before then.
UIBase* UIResourceFieldItemFlyControl::panel() const { return m_RootUI.get(); }

void UIResourceFieldItemFlyControl::Awake() {
  // The qualified call matters: a plain `panel()` would reach the override and return the still
  // empty `m_RootUI`.
  m_RootUI = FlyEffect::panel();
  m_TrailObject = LoadPart("ui/uiresourcefield/UIResourceField_trail", transform());
  // Hung under the panel and not under the effect, so the glow cannot find the effect by searching
  // upwards and is given `item` instead.
  if (m_RootUI) m_ShiningObject = LoadPart("ui/uiresourcefield/UIResourceField_top", m_RootUI->transform());
}

void UIResourceFieldItemFlyControl::StartFly() {
  if (!TargetRectTransform) return;
  if (!m_TrailObject || !m_ShiningObject || !m_RootUI) return CallLuaFunctionIncreaseCompleteItemNum();
  // Taken out from under the effect before it flies, so that hiding the effect does not hide the
  // trail.
  m_TrailObject->transform().SetParent(&m_RootUI->transform());
  m_TrailObject->SetActive(true);
  const Ref<UIResourceFieldItemFlyControl> self = this;
  // The glow's position is read once, as the end of the move, before `OnFlyComplete` shifts the
  // glow to the target. The callback tests `self` because the trail can outlive the effect.
  DOMove(m_TrailObject->transform(), m_ShiningObject->transform().position(), kTrailSeconds)->OnComplete([self] {
    if (self) self->OnFlyComplete();
  });
}

void UIResourceFieldItemFlyControl::OnFlyComplete() {
  if (!m_ShiningObject || !TargetRectTransform) return CallLuaFunctionIncreaseCompleteItemNum();
  Transform& top = m_ShiningObject->transform();
  top.SetPosition(TargetRectTransform->position());
  // A `ResourceId` of 3 looks for "Item3_glowObj". A resource without a glow of its own is counted
  // at once.
  auto* glow = FindChildByName<UIResourceFieldTopItem>(top, fmt::format("Item{}_glowObj", ResourceId));
  if (!glow) return CallLuaFunctionIncreaseCompleteItemNum();
  // Set before anything is shown, so the animation has an effect to report to when it ends.
  glow->item = this;
  glow->object().SetActive(true);
  // The part was loaded inactive, so activating the glow inside it is not enough; the glow appears
  // only with this.
  m_ShiningObject->SetActive(true);
}

void UIResourceFieldItemFlyControl::OnShiningComplete() {
  Console::Info("OnShiningComplete!");
  if (m_ShiningObject) m_ShiningObject->SetActive(false);
  CallLuaFunctionIncreaseCompleteItemNum();
}

void UIResourceFieldTopItem::Describe(TypeBuilder<UIResourceFieldTopItem>& type) {
  type.NotExported()
      .Stored("item", &UIResourceFieldTopItem::item)
      .Method("OnAnimationComplete", &UIResourceFieldTopItem::OnAnimationComplete);
}

void UIResourceFieldTopItem::OnAnimationComplete() {
  if (item) item->OnShiningComplete();
}

void UIResourceFieldDynamicAnchor::Describe(TypeBuilder<UIResourceFieldDynamicAnchor>& type) {
  using Self = UIResourceFieldDynamicAnchor;
  // `UpdatePosition` uses the element's RectTransform without testing it and relies on this
  // requirement.
  type.Requires<RectTransform>()
      .Field("Anchor3DTransform", &Self::Anchor3DTransform)
      .Field("Anchor3DPosition", &Self::Anchor3DPosition)
      .Method("UpdatePosition", &Self::UpdatePosition);
}

void UIResourceFieldDynamicAnchor::Awake() {
  m_RootUI = object().GetComponentInParent<UIBase>();
  m_UICamera = RootObjects::instance().uiCamera;
  // Looked up by name, and only here. If it is not found, an anchor that follows a transform stays
  // where it is.
  if (const SceneObject* found = SceneObject::Find("SceneCamera")) m_MainCamera = found->GetComponent<Camera>();
}

// Goes from the world to the screen, then from the screen to the panel's rectangle, and sets the
// result as the anchored position.
void UIResourceFieldDynamicAnchor::UpdatePosition() {
  if (Anchor3DTransform) Anchor3DPosition = Anchor3DTransform->position();
  const RectTransform* area = m_RootUI ? m_RootUI->rectTransform() : nullptr;
  // The call is open to scripts, so it can come while the component is disabled. A point such as
  // (0, 5, 2) counts as not set because of its x, and the element keeps its place.
  if (!area || !enabled() || Anchor3DPosition.x == 0 || Anchor3DPosition.y == 0) return;
  if (Anchor3DTransform && !m_MainCamera) return;

  // A followed object is seen by the scene's camera, a bare point by the interface's. The second
  // conversion uses the interface's camera in both cases, since the panel is what it maps onto.
  const Ref<Camera>& viewer = Anchor3DTransform ? m_MainCamera : m_UICamera;
  const Vector2 onScreen = RectTransformUtility::WorldToScreenPoint(viewer.get(), Anchor3DPosition);
  if (const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, onScreen, m_UICamera.get()))
    RectTransform::Of(&transform())->SetAnchoredPosition(*local);
}

}  // namespace orbis
