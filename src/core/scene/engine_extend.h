/*
 * Gathers the scene helpers into two structs of static functions, which hold no state and pass
 * their arguments straight on to free functions. Some names change on the way, so the target
 * decides what a call does: ClearChildren ends in DestroyChildren, and StartCoroutine in
 * StartRoutineThen. Callbacks are moved along rather than copied.
 */
#pragma once

#include <functional>
#include <string_view>

#include "core/scene/children.h"
#include "core/scene/deferred_calls.h"
#include "core/scene/name_search.h"
#include "core/scene/placement.h"

// The helpers on scene objects under the names that their users know them by; each forwards to the room that holds
// it.
namespace orbis {

struct OrbisEngineExtend {
  static Transform* FindChildByName(const Transform& transform, std::string_view name) {
    // The `orbis::` prefix is needed throughout these structs: inside a member, the plain name
    // would find the member itself, and the call would recurse without end.
    return orbis::FindChildByName(transform, name);
  }
  template <class T>
  static T* FindChildByName(const Transform& transform, std::string_view name) {
    // Null can mean two things here: no descendant has the name, or the first one that has it
    // lacks a T.
    return orbis::FindChildByName<T>(transform, name);
  }

  static RoutineHandle DoNextFrame(Component& component, std::function<void()> action) {
    return orbis::DoNextFrame(component, std::move(action));
  }
  static RoutineHandle StartCoroutine(Component& component, const Routine& routine, std::function<void()> onComplete) {
    // Returns the handle of the combined routine, so stopping it before the end also keeps
    // `onComplete` from running.
    return StartRoutineThen(component, routine, std::move(onComplete));
  }
  static Routine Then(Routine routine, std::function<void()> onComplete) {
    // Only builds the chained routine; it still has to be started or awaited by the caller.
    return orbis::Then(std::move(routine), std::move(onComplete));
  }
};

struct EngineExtend {
  // Accepts a null `t` and then finds nothing, whereas SearchByName needs a real transform. Both
  // test `t` itself before its descendants.
  static Transform* FindByName(Transform* t, std::string_view name) { return orbis::FindByName(t, name); }
  static Transform* SearchByName(Transform& t, std::string_view name) { return orbis::SearchByName(t, name); }
  static SceneObject* FindObject(Transform* t, std::string_view name) { return orbis::FindObject(t, name); }
  template <class T>
  static T* FindChildComponent(const Transform& transform, std::string_view name) {
    // Searches the whole subtree below `transform`, but not `transform` itself.
    return orbis::FindChildByName<T>(transform, name);
  }
  template <class T>
  static T* FindChildDepth1(const Transform& t, std::string_view name) {
    // Looks at direct children only, so a deeper node of that name is not found.
    return orbis::FindChildDepth1<T>(t, name);
  }
  template <class T>
  static T* GetComponent(const Transform& transform, std::string_view path) {
    // Takes a path from `transform`, such as "Body/Head", not a bare name to search for.
    return FindComponentAtPath<T>(transform, path);
  }

  static void SetLocalPositionX(Transform& t, float value) { orbis::SetLocalPositionX(t, value); }
  static void SetLocalPositionY(Transform& t, float value) { orbis::SetLocalPositionY(t, value); }
  static void SetLocalPositionZ(Transform& t, float value) { orbis::SetLocalPositionZ(t, value); }
  static Vector2 SetAnchoredPositionX(RectTransform& rect, float value) {
    return orbis::SetAnchoredPositionX(rect, value);
  }
  static Vector2 SetAnchoredPositionY(RectTransform& rect, float value) {
    return orbis::SetAnchoredPositionY(rect, value);
  }
  static Vector2 MoveAnchoredPositionX(RectTransform& rect, float value) {
    // `value` is an offset here, unlike in the Set pair: from x = 10, a value of 5 leads to 15.
    return orbis::MoveAnchoredPositionX(rect, value);
  }
  static Vector2 MoveAnchoredPositionY(RectTransform& rect, float value) {
    return orbis::MoveAnchoredPositionY(rect, value);
  }
  static bool ScreenPointHit(const RectTransform& rect, Vector2 screenPoint, const Camera* uiCamera,
                             Vector2& localPoint) {
    // `localPoint` is written on failure too, with zero, so the caller must go by the returned
    // flag.
    return orbis::ScreenPointHit(rect, screenPoint, uiCamera, localPoint);
  }
  static bool ScreenPointHit(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
    return orbis::ScreenPointHit(rect, screenPoint, localPoint);
  }
  static Rect GetWorldRect(const RectTransform& rect) { return orbis::GetWorldRect(rect); }

  static void ClearChildren(Transform& t) { DestroyChildren(t); }
  static void DestroySelf(SceneObject& go) { Destroy(go); }

  static RoutineHandle DelayCall(Component& component, std::function<void()> action, float seconds) {
    return orbis::DelayCall(component, std::move(action), seconds);
  }
  static RoutineHandle CallFrameEnd(Component& component, std::function<void()> action) {
    return orbis::CallFrameEnd(component, std::move(action));
  }
};

}  // namespace orbis
