/*
 * Connects a pinned gesture to a turntable. On enabling, `PinnedObject` finds the turntable in the
 * scene and subscribes to the gesture, which then turns the model; on disabling it unsubscribes.
 */
#include "ui/billboards/pinned_object.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void RotateObjectCamera::Rotate(const TransformGestureBase& gesture) {
  // Multiplying on the right applies the turn in the model's own frame, after its present
  // rotation.
  if (model) model->SetLocalRotation(model->localRotation() * FromEuler({0, -gesture.deltaRotation(), 0}));
}

void RotateObjectCamera::OnTransformChildrenChanged() {
  // Follows the first child, so swapping the model needs no further call, and removing the last
  // child clears it.
  model = transform().childCount() > 0 ? &transform().GetChild(0) : nullptr;
}

void PinnedObject::OnEnable() {
  m_Camera = nullptr;
  Engine::current().scenes().VisitObjects(false, [this](SceneObject& candidate) {
    m_Camera = candidate.GetComponent<RotateObjectCamera>();
    // Returns false once a turntable is found, so that the first one is kept.
    return !m_Camera;
  });
  m_Gesture = object().GetComponent<PinnedTransformGesture>();
  if (!m_Gesture) return;
  m_Listener = m_Gesture->transformed.Subscribe(*this, [this](Gesture&) {
    if (m_Camera) m_Camera->Rotate(*m_Gesture);
  });
}

void PinnedObject::OnDisable() {
  if (m_Gesture) m_Gesture->transformed.Unsubscribe(m_Listener);
}

}  // namespace orbis
