#include "engine/canvas/image/screen_capture_image.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"

namespace orbis {

void ScreenCaptureImage::Describe(TypeBuilder<ScreenCaptureImage>& type) {
  type.Field("captureOnEnable", &ScreenCaptureImage::captureOnEnable)
      .Method("Capture", &ScreenCaptureImage::Capture)
      .Property("capturedTexture", &ScreenCaptureImage::capturedTexture);
}

void ScreenCaptureImage::Capture() { m_Asked = true; }

void ScreenCaptureImage::OnEnable() {
  RawImage::OnEnable();
  m_Frames = 0;
  if (captureOnEnable) Capture();
}

void ScreenCaptureImage::Update() {
  m_Frames = std::min(m_Frames + 1, 2);
  // The frame in which it was shown has not been drawn yet at its first update.
  if (m_Frames < 2 || !std::exchange(m_Asked, false)) return;
  // Nothing of this frame is drawn yet, so the screen still holds the last one.
  const Ref<RenderTexture>& screen = Graphics::Get().screenTexture();
  if (!screen) return;
  if (!m_Captured) m_Captured = RenderTexture::Create(screen->width(), screen->height());
  if (m_Captured->width() != screen->width() || m_Captured->height() != screen->height()) {
    m_Captured->Reshape({screen->width(), screen->height()});
  }
  Graphics::Get().Blit(screen, m_Captured);
  SetTexture(m_Captured);
}

}  // namespace orbis
