#pragma once

#include "engine/scene/component.h"

namespace orbis {

class Camera;

/// Writes the lower left part of what a camera draws into, a texture or the screen, to "Test.png" in the data folder.
class CameraCapture : public Component {
 public:
  static void Describe(TypeBuilder<CameraCapture>& type);

  /// At the end of this frame.
  void Capture() { StartCoroutine(CoCapture()); }

 private:
  Routine CoCapture();

  Ref<Camera> m_Camera;
  int m_Width = 2048;
  int m_Height = 2048;
};

}  // namespace orbis
