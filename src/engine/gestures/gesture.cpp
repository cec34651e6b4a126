/*
 * Runs a gesture as a state machine. Take and Follow store the pointers, then Advance moves the
 * state and calls the hooks of the derived class. Listeners run inside SetState and may change the
 * state again, so the code checks the state anew after each step that can invoke them. Once
 * decided, a gesture ignores its remaining pointers and returns to Idle when the last is released
 * or it is cancelled.
 */
#include "engine/gestures/gesture.h"

#include "engine/gestures/touch_manager.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void Gesture::Describe(TypeBuilder<Gesture>& type) {
  type.Property("state", &Gesture::state)
      .Property("previousState", &Gesture::previousState)
      .Property("activePointers", &Gesture::activePointers)
      .Property("pointerCount", &Gesture::pointerCount)
      .Property("screenPosition", &Gesture::screenPosition)
      .Field("stateChanged", &Gesture::stateChanged)
      .Field("cancelled", &Gesture::cancelled)
      .Method("Cancel", &Gesture::Cancel);
}

void Gesture::Cancel() {
  m_Pointers.clear();
  // A gesture that has already ended or failed skips Cancelled and goes straight to Idle.
  if (undecided() && SetState(GestureState::Cancelled)) cancelled.Invoke(*this);
  if (m_State != GestureState::Idle) SetState(GestureState::Idle);
}

bool Gesture::SetState(GestureState state) {
  m_PreviousState = std::exchange(m_State, state);
  stateChanged.Invoke(*this);
  // If a listener calls Cancel, the state is Idle by now and the result false, which keeps the
  // caller from raising its follow-up event.
  return m_State == state;
}

void Gesture::OnEnable() { GestureRecognizer::current().m_Gestures.push_back(this); }

void Gesture::OnDisable() {
  std::erase(GestureRecognizer::current().m_Gestures, this);
  Cancel();
}

void Gesture::Take(const Pointer& pointer, Ref<Camera> camera) {
  // The camera of the first pointer stays in use for those that join later.
  if (m_Pointers.empty()) m_Camera = std::move(camera);
  m_Pointers.push_back(pointer);
}

// The recognizer offers pointers without regard to who took them; ids that this gesture does not
// hold are ignored.
void Gesture::Follow(const Pointer& pointer) {
  for (Pointer& own : m_Pointers) {
    if (own.id == pointer.id) own = pointer;
  }
}

void Gesture::Advance() {
  if (m_Pointers.empty()) return;
  if (std::any_of(m_Pointers.begin(), m_Pointers.end(), std::mem_fn(&Pointer::cancelled))) return Cancel();

  m_ScreenPosition = {};
  // Adds each pointer's share of the mean: x of 100 and 300 gives 50 + 150 = 200.
  for (const Pointer& pointer : m_Pointers) m_ScreenPosition += pointer.position / static_cast<float>(pointerCount());
  if (m_State == GestureState::Idle) {
    OnFirstPointer();
    SetState(GestureState::Possible);
  }
  if (undecided()) OnPointersUpdated();

  // Released pointers go after OnPointersUpdated, so their final position still counts, and a
  // finger that is pressed and released within one frame still passes through Possible.
  std::erase_if(m_Pointers, std::mem_fn(&Pointer::released));
  if (!m_Pointers.empty()) return;
  if (undecided()) OnLastPointerReleased();
  if (m_State != GestureState::Idle) SetState(GestureState::Idle);
}

void TapGesture::Describe(TypeBuilder<TapGesture>& type) {
  type.Field("distanceLimit", &TapGesture::distanceLimit).Field("tapped", &TapGesture::tapped);
}

void TapGesture::OnPointersUpdated() {
  const Pointer& finger = activePointers().front();
  // A second finger or a stray fails the tap for good: the hooks are not called again until all
  // fingers are up, even if this finger returns to its start.
  if (pointerCount() > 1 || glm::distance(finger.position, finger.pressPosition) >= distanceLimit) {
    SetState(GestureState::Failed);
  }
}

void TapGesture::OnLastPointerReleased() {
  if (SetState(GestureState::Ended)) tapped.Invoke(*this);
}

}  // namespace orbis
