#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace orbis {

class Camera;

/// On a screen wider than 9:16, narrows the view of the camera beside it once, so that it shows about the same width.
class CameraFitter : public Component {
 private:
  void Awake() override;
};

/// For trying scenes out: at each press, eases a camera to a random pose near this object's.
class MoveCamera : public Component {
 public:
  float smoothTime = 0.3f;
  Ref<Camera> cam;

 private:
  void Update() override;
  void PickPose();

  Vector3 m_InitialPosition;
  Vector3 m_TargetPosition;
  float m_InitialRoll = 0;
  float m_Turn = 0;
  float m_Progress = 0;
  float m_Velocity = 0;
  bool m_Moving = false;
};

}  // namespace orbis
