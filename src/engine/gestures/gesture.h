#pragma once

#include <span>

#include "engine/input/pointer.h"
#include "engine/reflect/event.h"
#include "engine/scene/component.h"

namespace orbis {

class Camera;

/// Idle, then possible from the first finger; then began, changed at each movement and ended, or else ended at once (a
/// tap), failed or cancelled; and idle again when the last finger has gone.
enum class GestureState { Idle, Possible, Began, Changed, Ended, Cancelled, Failed };

/// Makes something of the fingers, or the left mouse button, that go down on its object or below it: on an interface
/// element or on a collider. On an object that has neither, it gets those that nothing else takes, all over the screen.
class Gesture : public Component {
 public:
  static void Describe(TypeBuilder<Gesture>& type);

  GestureState state() const { return m_State; }
  GestureState previousState() const { return m_PreviousState; }
  std::span<const Pointer> activePointers() const { return m_Pointers; }
  int pointerCount() const { return static_cast<int>(m_Pointers.size()); }
  /// The middle of its pointers, in pixels; where that was last once they have gone.
  Vector2 screenPosition() const { return m_ScreenPosition; }

  /// Lets go of its pointers.
  void Cancel();

  Event<Gesture&> stateChanged;
  Event<Gesture&> cancelled;

 protected:
  bool inProgress() const { return m_State == GestureState::Began || m_State == GestureState::Changed; }
  /// The camera through which its first pointer went down; null for an overlay and for the whole screen.
  const Ref<Camera>& camera() const { return m_Camera; }
  /// False when a listener has moved it on to yet another state.
  bool SetState(GestureState state);

 private:
  friend class GestureRecognizer;

  virtual void OnFirstPointer() {}
  /// Once a frame while it is possible or in progress.
  virtual void OnPointersUpdated() = 0;
  /// Must end or fail it.
  virtual void OnLastPointerReleased() = 0;

  void OnEnable() override;
  void OnDisable() override;
  bool undecided() const { return m_State == GestureState::Possible || inProgress(); }
  void Take(const Pointer& pointer, Ref<Camera> camera);
  void Follow(const Pointer& pointer);
  void Advance();

  std::vector<Pointer> m_Pointers;
  Vector2 m_ScreenPosition;
  Ref<Camera> m_Camera;
  GestureState m_State = GestureState::Idle;
  GestureState m_PreviousState = GestureState::Idle;
};

/// One finger that comes up about where it went down.
class TapGesture : public Gesture {
 public:
  static void Describe(TypeBuilder<TapGesture>& type);

  /// Pixels; a finger that strays so far does not tap.
  float distanceLimit = 10;

  Event<Gesture&> tapped;

 private:
  void OnPointersUpdated() override;
  void OnLastPointerReleased() override;
};

}  // namespace orbis
