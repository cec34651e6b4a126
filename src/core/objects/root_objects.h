#pragma once

#include "engine/base/maths.h"
#include "engine/reflect/ref.h"

namespace orbis {

class Camera;
class Canvas;
class SceneObject;

/// The long-lived objects of the first scene that the game stands on, owned by the running engine: the root sets them
/// as it wakes, and those below it draw, place and keep things there.
struct RootObjects {
  static RootObjects& instance();
  /// The root object; throws before the root has woken.
  static SceneObject& Root();

  /// Lives for the whole run, across scene loads; null before the root has woken.
  Ref<SceneObject> root;
  Ref<Camera> mainCamera;
  Ref<Camera> uiCamera;
  Ref<Camera> objectCamera;
  Ref<Canvas> mainCanvas;
  Vector2 designResolution{1080, 1920};
};

}  // namespace orbis
