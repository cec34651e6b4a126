/*
 * Offers scripts a set of static helpers for destroying objects, finding children, converting
 * positions and binding controls. They keep no state here and mostly pass the work on to the
 * engine or to other modules.
 */
#include "ui/tools/game_tools.h"

#include "core/scene/children.h"
#include "core/scene/name_search.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "ui/binding/control_binder_set.h"
#include "ui/panels/ui_base.h"

namespace orbis {

void GameTools::Describe(TypeBuilder<GameTools>& type) {
  type.Static("DestroyObject", &DestroyObject)
      .Defaults(0)
      .Static("Destroy", &Destroy)
      .Static("DestroyComponentObject", &DestroyComponentObject)
      .Static("IsObjectValid", &IsObjectValid);

  type.Static("FindChildByName", &FindChildByName)
      .Static("GetTransformLocalPoint", &GetTransformLocalPoint)
      .Static("Adjust", &Adjust)
      .Static("BindControls", &BindControls)
      .Static("GetInverseNode", &GetInverseNode);

  DescribeScrolling(type);
}

// The namespace has to be spelled out, since a plain Destroy would name the class's own member.
void GameTools::DestroyObject(Ref<Object> obj, float timeDelay) { orbis::Destroy(std::move(obj), timeDelay); }

void GameTools::DestroyComponentObject(Ref<Component> component) {
  // The whole object goes, not just the component. Null is passed over.
  if (component) Destroy(component->object());
}

Transform* GameTools::FindChildByName(const Transform& transform, std::string_view name) {
  return orbis::FindChildByName(transform, name);
}

Vector3 GameTools::GetTransformLocalPoint(const Transform& tFrom, Vector3 v3From, const Transform& tTo) {
  // The point goes through world space. With unrotated, unscaled transforms at x = 5 and x = 2, a
  // local x of 1 becomes 6 in the world and 4 in the target.
  return tTo.InverseTransformPoint(tFrom.TransformPoint(v3From));
}

void GameTools::Adjust(const Transform& t, RectTransform& bt, const Camera& c, const CanvasScaler& scaler) {
  // A viewport point of (0.5, 0.25) at a reference resolution of 1920 by 1080 gives (960, 270).
  // That counts from the viewport's origin, so the anchors of bt have to lie there too.
  bt.SetAnchoredPosition(Vector2(c.WorldToViewportPoint(t.position())) * scaler.referenceResolution);
}

void GameTools::BindControls(const LuaTableRef& t, const SceneObject& go) {
  UIBase::gBinderDefault().BindCheckChildren(t, go.transform());
}

Transform& GameTools::GetInverseNode(Transform& t) { return orbis::GetInverseNode(t, InverseReset::Placement); }

}  // namespace orbis
