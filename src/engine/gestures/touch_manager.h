#pragma once

#include "engine/gestures/gesture.h"
#include "engine/scene/services.h"

namespace orbis {

/// Hands each frame's pointers to the gestures. The interface comes first: a pointer that goes down on one of its
/// elements reaches only the gestures at or above that element. The wheel stands in for a pinch about the mouse.
class GestureRecognizer {
 public:
  static GestureRecognizer& current() { return Service<GestureRecognizer>(); }

  GestureRecognizer();
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  /// Switching it off cancels every gesture.
  void SetEnabled(bool enabled);

  /// Every frame, when the gestures have had the input.
  Event<> frameFinished;

 private:
  friend class Gesture;

  struct Receivers {
    std::vector<Gesture*> gestures;
    Ref<Camera> camera;
  };

  void Update();
  Receivers ReceiversAt(Vector2 point) const;
  void PinchByWheel(Vector2 point, float notches) const;

  /// The enabled ones.
  std::vector<Gesture*> m_Gestures;
  /// A copy of them for the frame's pass, in which listeners may switch any on or off.
  std::vector<Gesture*> m_Visiting;
  bool m_Enabled = true;
};

/// The recognizer's face in a scene: disabling it stops all gestures. They also work where there is none.
class TouchManager : public Component {
 public:
  static void Describe(TypeBuilder<TouchManager>& type);

 private:
  void Awake() override { GestureRecognizer::current().SetEnabled(enabled()); }
  void OnEnable() override { GestureRecognizer::current().SetEnabled(true); }
  void OnDisable() override { GestureRecognizer::current().SetEnabled(false); }
  void OnDestroy() override { GestureRecognizer::current().SetEnabled(true); }
};

}  // namespace orbis
