/*
 * Two small camera components: one scales the view once on waking to suit the screen's shape, the
 * other moves a camera to a new random pose at each press.
 */
#include "map/camera/camera_helpers.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void CameraFitter::Awake() {
  constexpr float kDesignRatio = 16.0f / 9;
  const Screen& screen = Engine::current().screen();
  // Height over width: a screen of 1536 by 2048 gives 1.33, and so 0.75 of the view. Taller
  // screens are left alone.
  const float ratio = static_cast<float>(screen.size.y) / static_cast<float>(screen.size.x);
  if (ratio >= kDesignRatio) return;
  const Ref<Camera> camera = object().GetComponent<Camera>();
  (camera->orthographic ? camera->orthographicSize : camera->fieldOfView) *= ratio / kDesignRatio;
}

void MoveCamera::Update() {
  if (Input::current().GetMouseButtonDown(PointerButton::Left)) PickPose();
  if (!m_Moving) return;
  // The velocity is carried from frame to frame; a new press resets the progress but not the
  // velocity.
  m_Progress = SmoothDamp(m_Progress, 1, m_Velocity, smoothTime, Time().deltaTime());
  cam->transform().SetPosition(Lerp(m_InitialPosition, m_TargetPosition, m_Progress));
  // From a roll of 10 with a turn of -40, half the progress gives -10.
  cam->transform().SetEulerAngles({0, 0, m_InitialRoll + m_Turn * m_Progress});
}

void MoveCamera::PickPose() {
  Random& random = Engine::current().random();
  m_InitialPosition = transform().position();
  m_TargetPosition = m_InitialPosition + Vector3{random.Range(-5, 5), random.Range(-5, 5), 0};
  m_InitialRoll = transform().eulerAngles().z;
  m_Turn = static_cast<float>(random.Range(-50, 50));
  m_Progress = 0;
  m_Moving = true;
}

}  // namespace orbis
