#pragma once

#include "engine/canvas/image/raw_image.h"

namespace orbis {

class RenderTexture;

/// Shows a copy of what the screen showed, taken when asked: a still backdrop for a panel that covers the scene.
class ScreenCaptureImage : public RawImage {
 public:
  static void Describe(TypeBuilder<ScreenCaptureImage>& type);

  /// The copy is made as the next frame begins, of the frame before; for one that has just been shown, of the first
  /// frame drawn since.
  void Capture();
  /// Null until a copy has been made.
  const Ref<RenderTexture>& capturedTexture() const { return m_Captured; }

  /// Captures each time the image is shown.
  bool captureOnEnable = true;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Ref<RenderTexture> m_Captured;
  bool m_Asked = false;
  /// Frames begun since it was shown, up to 2.
  int m_Frames = 0;
};

}  // namespace orbis
