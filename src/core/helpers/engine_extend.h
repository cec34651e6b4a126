#pragma once

#include <functional>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/scene_object.h"

// Searches by name go depth first, each child before its own descendants, and end at the first name that matches.
// Deferred calls are routines of the given component, and stop with it.
namespace orbis {

class Camera;
class RectTransform;

struct OrbisEngineExtend {
  /// Searches below `transform`.
  static Transform* FindChildByName(const Transform& transform, std::string_view name);

  template <class T>
  static T* FindChildByName(const Transform& transform, std::string_view name) {
    const Transform* found = FindChildByName(transform, name);
    return found ? found->object().GetComponent<T>() : nullptr;
  }

  static RoutineHandle DoNextFrame(Component& component, std::function<void()> action);
  static RoutineHandle StartCoroutine(Component& component, const Routine& routine, std::function<void()> onComplete);
  /// The routine, then `onComplete` if that is set.
  static Routine Then(Routine routine, std::function<void()> onComplete);
};

struct EngineExtend {
  // These three try `t` itself first.
  static Transform* FindByName(Transform* t, std::string_view name) { return t ? SearchByName(*t, name) : nullptr; }
  static Transform* SearchByName(Transform& t, std::string_view name);
  static SceneObject* FindObject(Transform* t, std::string_view name);

  template <class T>
  static T* FindChildComponent(const Transform& transform, std::string_view name) {
    return OrbisEngineExtend::FindChildByName<T>(transform, name);
  }

  template <class T>
  static T* FindChildDepth1(const Transform& t, std::string_view name) {
    for (const Transform* child : t.children()) {
      if (child->name() == name) return child->object().GetComponent<T>();
    }
    return nullptr;
  }

  /// Of the descendant at a path such as "Body/Head".
  template <class T>
  static T* GetComponent(const Transform& transform, std::string_view path) {
    const Transform* found = transform.Find(path);
    return found ? found->object().GetComponent<T>() : nullptr;
  }

  static void SetLocalPositionX(Transform& t, float value);
  static void SetLocalPositionY(Transform& t, float value);
  static void SetLocalPositionZ(Transform& t, float value);

  // These four answer the new anchored position.
  static Vector2 SetAnchoredPositionX(RectTransform& rect, float value);
  static Vector2 SetAnchoredPositionY(RectTransform& rect, float value);
  static Vector2 MoveAnchoredPositionX(RectTransform& rect, float value);
  static Vector2 MoveAnchoredPositionY(RectTransform& rect, float value);

  /// Whether the point can be projected into the rectangle's plane, inside the rectangle or not. An overlay canvas has
  /// no camera.
  static bool ScreenPointHit(const RectTransform& rect, Vector2 screenPoint, const Camera* uiCamera,
                             Vector2& localPoint);
  static bool ScreenPointHit(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
    return ScreenPointHit(rect, screenPoint, nullptr, localPoint);
  }
  /// From the lower left corner to the upper right one.
  static Rect GetWorldRect(const RectTransform& rect);

  /// The children leave at once and are destroyed at the end of the frame.
  static void ClearChildren(Transform& t);
  static void DestroySelf(SceneObject& go) { Destroy(go); }

  /// After `seconds` of scaled time.
  static RoutineHandle DelayCall(Component& component, std::function<void()> action, float seconds);
  static RoutineHandle CallFrameEnd(Component& component, std::function<void()> action);
};

/// What a use of an existing "Inverse" child sets besides its rotation; a new one always starts at rest.
enum class InverseReset { Rotation, Placement };

/// The direct child "Inverse" of `t`, made if it is missing, turned so as to undo `t`'s own local rotation: what hangs
/// there follows `t` without spinning with it.
Transform& GetInverseNode(Transform& t, InverseReset reset = InverseReset::Placement);

/// Ends in the frame whose number is `frames` above that in which it was made.
struct WaitForFrames : Wait {
  explicit WaitForFrames(int frames) : Wait(Frames(frames)) {}
};

}  // namespace orbis
