/*
 * Copies another camera's lens, aspect and enabled state to the camera on the same object in every
 * update, and its pose too if asked. `SetCamera` copies the pose at once, without waiting for the
 * next update.
 */
#include "map/camera/camera_copy.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void CameraCopy::Describe(TypeBuilder<CameraCopy>& type) {
  type.Stored("_copyCamera", &CameraCopy::m_CopyCamera)
      .Property("Camera", &CameraCopy::camera, &CameraCopy::SetCamera)
      .Field("SyncTransform", &CameraCopy::SyncTransform)
      .NotExported();
}

void CameraCopy::SetCamera(Ref<Camera> camera) {
  m_CopyCamera = std::move(camera);
  CopyPose();
}

void CameraCopy::Awake() { m_Camera = object().GetComponent<Camera>(); }

void CameraCopy::Update() {
  // Without a source the camera beside it keeps the values it has.
  if (!m_CopyCamera) return;
  CopyPose();
  const Camera& from = *m_CopyCamera;
  Camera& to = *m_Camera;
  to.nearClipPlane = from.nearClipPlane;
  to.farClipPlane = from.farClipPlane;
  to.fieldOfView = from.fieldOfView;
  // An aspect that has been set no longer follows the screen.
  if (to.aspect() != from.aspect()) to.SetAspect(from.aspect());
  to.orthographicSize = from.orthographicSize;
  to.orthographic = from.orthographic;
  // Switches the camera, not this component, so updates go on and can enable it again.
  to.SetEnabled(from.enabled());
}

void CameraCopy::CopyPose() {
  // Checked here as well, since `SetCamera` may be given a null camera.
  if (!SyncTransform || !m_CopyCamera) return;
  transform().SetPosition(m_CopyCamera->transform().position());
  transform().SetRotation(m_CopyCamera->transform().rotation());
}

}  // namespace orbis
