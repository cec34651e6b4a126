#pragma once

#include <optional>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/reflect/ref.h"

namespace orbis {

class Camera;
class CanvasScaler;
class Component;
class RectTransform;
class LuaTableRef;
class SceneObject;
class ScrollRect;
class Transform;

/// Scene and interface operations for scripts.
class GameTools {
 public:
  static void Describe(TypeBuilder<GameTools>& type);

  /// These pass over what is null or destroyed already.
  static void DestroyObject(Ref<Object> obj, float timeDelay = 0);
  static void Destroy(Ref<Object> obj) { DestroyObject(std::move(obj)); }
  static void DestroyComponentObject(Ref<Component> component);
  static bool IsObjectValid(Ref<Object> obj) { return static_cast<bool>(obj); }

  /// Binds the controls below `go` into `t`, as a panel does.
  static void BindControls(const LuaTableRef& t, const SceneObject& go);

  /// Searches depth first below `transform`.
  static Transform* FindChildByName(const Transform& transform, std::string_view name);
  /// A point of the local space of `tFrom` in that of `tTo`.
  static Vector3 GetTransformLocalPoint(const Transform& tFrom, Vector3 v3From, const Transform& tTo);
  /// Puts `bt`, which is anchored at the lower left of the scaler's canvas, where the camera shows `t`.
  static void Adjust(const Transform& t, RectTransform& bt, const Camera& c, const CanvasScaler& scaler);
  /// The child "Inverse", made if it is missing, turned so that its own children do not turn with `t`.
  static Transform& GetInverseNode(Transform& t);

  // Pointers and scroll views (game_tools_scrolling.cpp). Points are in the local space of what they are named after.
  /// Whether the pointer could be projected into the rectangle through the UI camera, and where it is there.
  static std::pair<bool, Vector2> GetInputRectPosition(Ref<Transform> transform);
  /// Takes the item's place in the view, over the content's size, as the normalized position.
  static void MoveToScrollNormalizedPosition(ScrollRect& scroll, const Transform& tItem, std::optional<float> time);
  /// Brings the item's origin to a point of the viewport, at once.
  static void MoveScrollToItem(ScrollRect& scroll, const Transform& tItem, Vector3 v3view);
  /// The same over time, but never to a negative anchored position.
  static void MoveScrollToItem(ScrollRect& scroll, const Transform& tItem, Vector3 v3view, float duration);
  /// At once for a duration of 0.
  static void MoveScrollToItem(ScrollRect& scroll, const Transform& item, Vector3 viewPoint, Vector3 itemPoint,
                               float duration);
  static void MoveScrollToContent(ScrollRect& scroll, Vector3 viewPoint, Vector3 contentPoint, float duration);

 private:
  static void DescribeScrolling(TypeBuilder<GameTools>& type);
};

}  // namespace orbis
