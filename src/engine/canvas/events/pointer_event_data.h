#pragma once

#include "engine/input/pointer.h"
#include "engine/reflect/ref.h"

namespace orbis {

class Camera;
class Component;
class SceneObject;

/// An interface element under a screen point.
struct RaycastResult {
  Ref<SceneObject> object;
  /// The hit tester that found it.
  Ref<Component> raycaster;
  /// For turning screen points into the element's space; null on an overlay canvas.
  Ref<Camera> camera;
};

/// One pointer, from its press to its release, as the interface's handlers see it. Positions are screen pixels.
struct PointerEventData {
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  /// The movement in this frame.
  Vector2 delta;
  Vector2 pressPosition;
  /// Notches of the wheel; y is positive away from the player.
  Vector2 scrollDelta;

  /// The frontmost element now, and at the press.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// The objects that have captured the pointer: they get its release, its click and its drag wherever it goes.
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> pointerClick;
  Ref<SceneObject> pointerDrag;

  bool dragging = false;
  /// A handler of the potential drag clears this to have the drag begin at the first movement.
  bool useDragThreshold = true;

  const Ref<Camera>& pressEventCamera() const { return pointerPressRaycast.camera; }
  bool isLeft() const { return button == PointerButton::Left; }
};

}  // namespace orbis
