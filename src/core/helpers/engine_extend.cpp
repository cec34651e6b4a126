/*
 * Finds, places and clears nodes of the scene tree, and puts off callbacks by running them as
 * coroutines of a component. Name searches alternate between `SearchByName`, which tests a node,
 * and `FindChildByName`, which hands it each child. The delayed calls differ in the wait they pass
 * to `CoCallAfter`, while `Then` waits for a whole routine.
 */
#include "core/helpers/engine_extend.h"

#include "engine/canvas/rect_transform_utility.h"

namespace orbis {
namespace {

// Both parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle by the time the wait ends.
Routine CoCallAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  // Calling an empty `std::function` throws, so a missing action just lets the routine end.
  if (action) action();
}

void SetLocalAxis(Transform& transform, int axis, float value) {
  Vector3 position = transform.localPosition();
  position[axis] = value;
  transform.SetLocalPosition(position);
}

}  // namespace

// The rotation is computed at the call and does not track `t`: after `t` turns, call this again.
// With `t` at 90 degrees about y, the node gets -90, and the two cancel out.
Transform& GetInverseNode(Transform& t, InverseReset reset) {
  Transform* inverse = t.Find("Inverse");
  if (!inverse) {
    inverse = &SceneObject::Create("Inverse", &t).transform();
  } else if (reset == InverseReset::Placement) {
    inverse->SetLocalScale(Vector3(1));
    inverse->SetLocalPosition(Vector3(0));
  }
  inverse->SetLocalRotation(glm::inverse(t.localRotation()));
  return *inverse;
}

Transform* OrbisEngineExtend::FindChildByName(const Transform& transform, std::string_view name) {
  for (Transform* child : transform.children()) {
    // If the children are A and X, and A holds an X of its own, the nested X is returned, since
    // A's whole branch is searched before its sibling.
    if (Transform* found = EngineExtend::SearchByName(*child, name)) return found;
  }
  return nullptr;
}

RoutineHandle OrbisEngineExtend::DoNextFrame(Component& component, std::function<void()> action) {
  return component.StartCoroutine(CoCallAfter(NextFrame(), std::move(action)));
}

RoutineHandle OrbisEngineExtend::StartCoroutine(Component& component, const Routine& routine,
                                                std::function<void()> onComplete) {
  return component.StartCoroutine(Then(routine, std::move(onComplete)));
}

Routine OrbisEngineExtend::Then(Routine routine, std::function<void()> onComplete) {
  co_await routine;
  if (onComplete) onComplete();
}

Transform* EngineExtend::SearchByName(Transform& t, std::string_view name) {
  return t.name() == name ? &t : OrbisEngineExtend::FindChildByName(t, name);
}

SceneObject* EngineExtend::FindObject(Transform* t, std::string_view name) {
  const Transform* found = FindByName(t, name);
  return found ? &found->object() : nullptr;
}

void EngineExtend::SetLocalPositionX(Transform& t, float value) { SetLocalAxis(t, 0, value); }
void EngineExtend::SetLocalPositionY(Transform& t, float value) { SetLocalAxis(t, 1, value); }
void EngineExtend::SetLocalPositionZ(Transform& t, float value) { SetLocalAxis(t, 2, value); }

Vector2 EngineExtend::SetAnchoredPositionX(RectTransform& rect, float value) {
  // The position is written as a pair, so the other coordinate is read back and passed on
  // unchanged.
  rect.SetAnchoredPosition({value, rect.anchoredPosition().y});
  return rect.anchoredPosition();
}

Vector2 EngineExtend::SetAnchoredPositionY(RectTransform& rect, float value) {
  rect.SetAnchoredPosition({rect.anchoredPosition().x, value});
  return rect.anchoredPosition();
}

Vector2 EngineExtend::MoveAnchoredPositionX(RectTransform& rect, float value) {
  // An offset from the current x: at x 10, a value of -4 gives 6.
  return SetAnchoredPositionX(rect, rect.anchoredPosition().x + value);
}

Vector2 EngineExtend::MoveAnchoredPositionY(RectTransform& rect, float value) {
  return SetAnchoredPositionY(rect, rect.anchoredPosition().y + value);
}

bool EngineExtend::ScreenPointHit(const RectTransform& rect, Vector2 screenPoint, const Camera* uiCamera,
                                  Vector2& localPoint) {
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, uiCamera);
  // On failure the caller's point is overwritten with a default one, so test the result before
  // using it.
  localPoint = point.value_or(Vector2());
  return point.has_value();
}

Rect EngineExtend::GetWorldRect(const RectTransform& rect) {
  const std::array<Vector3, 4> corners = rect.GetWorldCorners();
  return Rect::FromMinMax(corners[0], corners[2]);
}

void EngineExtend::ClearChildren(Transform& t) {
  // Destruction waits for the end of the frame, so the list being walked keeps its entries;
  // detaching has to follow the loop, which needs that list.
  for (const Transform* child : t.children()) Destroy(child->object());
  t.DetachChildren();
}

RoutineHandle EngineExtend::DelayCall(Component& component, std::function<void()> action, float seconds) {
  return component.StartCoroutine(CoCallAfter(Seconds(seconds), std::move(action)));
}

RoutineHandle EngineExtend::CallFrameEnd(Component& component, std::function<void()> action) {
  return component.StartCoroutine(CoCallAfter(EndOfFrame(), std::move(action)));
}

}  // namespace orbis
