#pragma once

#include "engine/scene/component.h"

namespace orbis {

class Camera;

/// Gives the camera beside it the lens and the enabled state of another, every frame.
class CameraCopy : public Component {
 public:
  static void Describe(TypeBuilder<CameraCopy>& type);

  /// The camera that is copied.
  const Ref<Camera>& camera() const { return m_CopyCamera; }
  /// With `SyncTransform` it moves there at once.
  void SetCamera(Ref<Camera> camera);

  /// Copies the position and the rotation too.
  bool SyncTransform = false;

 private:
  void Awake() override;
  void Update() override;
  void CopyPose();

  Ref<Camera> m_CopyCamera;
  Ref<Camera> m_Camera;
};

}  // namespace orbis
