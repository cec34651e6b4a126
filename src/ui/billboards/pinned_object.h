#pragma once

#include "engine/gestures/transform_gestures.h"
#include "engine/scene/transform.h"

namespace orbis {

/// A turntable for its first child, a model on show.
class RotateObjectCamera : public Component {
 public:
  /// Turns the model about its own vertical axis, against the gesture's turn.
  void Rotate(const TransformGestureBase& gesture);

  Ref<Transform> model;

 private:
  void OnTransformChildrenChanged() override;
};

/// Lets the pinned gesture on its object turn the scene's `RotateObjectCamera`.
class PinnedObject : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<PinnedTransformGesture> m_Gesture;
  Ref<RotateObjectCamera> m_Camera;
  ListenerId m_Listener = 0;
};

}  // namespace orbis
