/*
 * Hands left-button pointers to gestures and advances the gestures once per input update. A press
 * is routed once, by ReceiversAt: to the interface first, then to colliders camera by camera, and
 * last to gestures that cover the screen. From then on the pointer reaches its gestures by id,
 * through Follow. Wheel movement becomes a pinch by two made-up pointers, so gestures need no
 * wheel code of their own.
 */
#include "engine/gestures/touch_manager.h"

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/render_scene.h"

namespace orbis {
namespace {

constexpr float kSpreadPerNotch = 1.1f;
constexpr float kMostNotches = 10;
/// So wide that a touchpad's fractions of a notch pass the gestures' threshold.
constexpr Vector2 kWheelReach{2000, 0};

// A collider on a child counts as well, because a hit there reaches this gesture through
// AtOrAbove.
bool CoversScreen(const Gesture& gesture) {
  return !gesture.object().GetComponent<RectTransform>() && !gesture.object().GetComponentInChildren<Collider>();
}

// Takes the list by value, so erasing from it leaves the recognizer's own list whole.
std::vector<Gesture*> AtOrAbove(const SceneObject& object, std::vector<Gesture*> gestures) {
  std::erase_if(gestures, [&](const Gesture* gesture) { return !object.transform().IsChildOf(gesture->transform()); });
  return gestures;
}

}  // namespace

GestureRecognizer::GestureRecognizer() {
  // The interface subscribes first, so that it is served first whichever is used first.
  EventSystem::current();
  Input::current().updated.Subscribe([this] { Update(); });
}

void GestureRecognizer::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  if (enabled) return;
  // Walks a copy, as a cancelled listener may disable gestures and so change m_Gestures.
  for (Gesture* gesture : std::vector(m_Gestures)) gesture->Cancel();
}

void GestureRecognizer::Update() {
  if (!m_Enabled) return;
  const Input& input = Input::current();
  for (const Pointer& pointer : input.pointers()) {
    if (pointer.button() != PointerButton::Left || m_Gestures.empty()) continue;
    if (pointer.pressed) {
      const Receivers receivers = ReceiversAt(pointer.pressPosition);
      for (Gesture* gesture : receivers.gestures) gesture->Take(pointer, receivers.camera);
    } else {
      for (Gesture* gesture : m_Gestures) gesture->Follow(pointer);
    }
  }
  // Comes before the gestures advance, so that the pinch takes effect in this frame.
  if (input.scrollDelta().y != 0) PinchByWheel(input.mousePosition(), input.scrollDelta().y);

  // A listener may enable or disable gestures, which changes m_Gestures, so a copy is walked.
  m_Visiting = m_Gestures;
  for (Gesture* gesture : m_Visiting) Guarded([&] { gesture->Advance(); });
  frameFinished.Invoke();
}

GestureRecognizer::Receivers GestureRecognizer::ReceiversAt(Vector2 point) const {
  // An element at the point takes the press even when no gesture is at or above it, so nothing
  // behind the interface receives it.
  if (const RaycastResult element = EventSystem::current().Raycast(point); element.object) {
    return {AtOrAbove(*element.object, m_Gestures), element.camera};
  }

  std::vector<Ref<Camera>> cameras;
  RenderScene::Get().CamerasByDepth(cameras);
  for (auto front = cameras.rbegin(); front != cameras.rend(); ++front) {
    const Ref<Camera>& camera = *front;
    // A camera that draws into a texture does not show its view at this place on the screen.
    if (camera->targetTexture || !camera->pixelRect().Contains(point)) continue;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), camera->farClipPlane, camera->cullingMask);
    if (!hit) continue;
    Receivers receivers{AtOrAbove(hit->collider->object(), m_Gestures), camera};
    // Unlike an interface element, a collider without gestures does not block: the search goes on
    // with the next camera and finally with the gestures that cover the screen.
    if (!receivers.gestures.empty()) return receivers;
  }

  Receivers receivers{m_Gestures};
  std::erase_if(receivers.gestures, [](const Gesture* gesture) { return !CoversScreen(*gesture); });
  return receivers;
}

void GestureRecognizer::PinchByWheel(Vector2 point, float notches) const {
  // One notch up gives 1.1 and two give 1.21, while one down gives about 0.91. The clamp keeps a
  // burst of scrolling at no more than 1.1 to the power of 10, about 2.59.
  const float spread = std::pow(kSpreadPerNotch, std::clamp(notches, -kMostNotches, kMostNotches));
  const Receivers receivers = ReceiversAt(point);
  for (Gesture* gesture : receivers.gestures) {
    // Two more pointers would shift the middle of a gesture that already holds fingers, so it is
    // left alone.
    if (gesture->pointerCount() > 0) continue;
    // For a spread of 1.1 the pointers move from 2000 to 2200 pixels on either side of the point.
    // Their distance grows from 4000 to 4400, the line between them does not turn and the middle
    // stays put. Being pressed and released at once, they are dropped at the end of the same
    // Advance.
    for (const Vector2& reach : {-kWheelReach, kWheelReach}) {
      gesture->Take({.position = point + reach * spread,
                     .pressPosition = point + reach,
                     .delta = reach * (spread - 1),
                     .pressed = true,
                     .released = true},
                    receivers.camera);
    }
  }
}

void TouchManager::Describe(TypeBuilder<TouchManager>& type) {
  // Counts the pointers of the input, including those that no gesture took.
  type.Property("pointerCount", [](const TouchManager&) { return Input::current().pointers().size(); })
      .Property("frameFinished",
                [](const TouchManager&) -> const Event<>& { return GestureRecognizer::current().frameFinished; });
}

}  // namespace orbis
