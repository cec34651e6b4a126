/*
 * Places a billboard at its target, turns it with its camera and hides it through its canvas
 * group's alpha. Setting a target or camera applies it at once, and `Adjust` without arguments,
 * which the controller calls, renews both. The other `Adjust` overloads work in canvas coordinates
 * instead and set an anchored position. On destruction the billboard leaves its controller.
 */
#include "ui/billboards/billboard.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/reflect/type_builder.h"
#include "ui/billboards/billboard_controller.h"
#include "ui/tools/game_tools.h"

namespace orbis {

// The overloaded methods are wrapped in lambdas, since the bare address of an overloaded name does
// not tell which one is meant.
void Billboard::Describe(TypeBuilder<Billboard>& type) {
  type.Stored("_Target", &Billboard::m_Target)
      .Stored("_Camera", &Billboard::m_Camera)
      .Stored("_NeedUpdate", &Billboard::needUpdate)
      .Property("target", &Billboard::target, &Billboard::SetTarget)
      .Property("camera", &Billboard::camera, &Billboard::SetCamera)
      .Property("parent", &Billboard::parent)
      .Property("needUpdate", &Billboard::needUpdate)
      .Property("CanvasGroup", &Billboard::canvasGroup)
      .Property("rectTransform", &Billboard::rectTransform)
      .Method("UpdatePosition", [](Billboard& self) { self.UpdatePosition(); })
      .Method("UpdatePosition", [](Billboard& self, const Ref<Transform>& target) { self.UpdatePosition(target); })
      .Method("RotateToCameara", [](Billboard& self) { self.RotateToCameara(); })
      .Method("RotateToCameara", [](Billboard& self, const Ref<Camera>& camera) { self.RotateToCameara(camera); })
      .Method("Reset", &Billboard::Reset)
      .Method("Adjust", [](Billboard& self) { self.Adjust(); })
      .Static("Adjust", &GameTools::Adjust);
}

void Billboard::SetTarget(Ref<Transform> target) {
  m_Target = std::move(target);
  UpdatePosition();
}

void Billboard::SetCamera(Ref<Camera> camera) {
  m_Camera = std::move(camera);
  RotateToCameara();
}

CanvasGroup& Billboard::canvasGroup() {
  if (!m_CanvasGroup) m_CanvasGroup = object().GetOrAddComponent<CanvasGroup>();
  return *m_CanvasGroup;
}

// Uses the given target without storing it, so the next plain update goes back to `m_Target`.
// Without a camera the billboard still moves, but its alpha stays as it was.
void Billboard::UpdatePosition(const Ref<Transform>& target) {
  if (!target || !rectTransform()) return;
  const Vector3 position = target->position();
  transform().SetPosition(position);
  if (!m_Camera) return;
  const Vector3 seen = m_Camera->WorldToViewportPoint(position);
  // The view spans 0 to 1 on both axes, edges included: (1, 0.5) gives alpha 1 and (0.5, 1.2)
  // gives 0. The object stays active either way, so later updates can show it again.
  canvasGroup().SetAlpha(seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 ? 1 : 0);
}

void Billboard::RotateToCameara(const Ref<Camera>& camera) {
  // Copies the camera's rotation and does not aim at its position, so billboards that share a
  // camera stand parallel.
  if (camera && rectTransform()) transform().SetRotation(camera->transform().rotation());
}

void Billboard::Reset() {
  UpdatePosition();
  RotateToCameara();
}

void Billboard::Adjust() {
  RotateToCameara();
  UpdatePosition();
}

void Billboard::Adjust(const Transform& t, RectTransform& bt, const Camera& c, const CanvasScaler& scaler) {
  GameTools::Adjust(t, bt, c, scaler);
}

void Billboard::Adjust(const Camera& c, const CanvasScaler*) {
  if (!m_Target || !rectTransform()) return;
  // A viewport point of (0.5, 0.3333) becomes (540, 639.936), which the next line rounds to (540,
  // 640).
  const Vector2 place = Vector2(c.WorldToViewportPoint(m_Target->position())) * Vector2(1080, 1920);
  rectTransform()->SetAnchoredPosition({std::nearbyint(place.x), std::nearbyint(place.y)});
}

void Billboard::OnDestroy() {
  // The local copy matters: `Remove` clears `parent`, which may be the last other owner, and the
  // controller must outlive that call.
  if (const auto controller = parent) controller->Remove(*this);
}

}  // namespace orbis
