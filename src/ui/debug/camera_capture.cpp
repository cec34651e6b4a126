/*
 * Registers the capture component and runs its coroutine, which copies rendered pixels into a
 * picture and saves that as a PNG.
 */
#include "ui/debug/camera_capture.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace orbis {

void CameraCapture::Describe(TypeBuilder<CameraCapture>& type) {
  type.Stored("_Camera", &CameraCapture::m_Camera)
      .Stored("_Width", &CameraCapture::m_Width)
      .Stored("_Height", &CameraCapture::m_Height)
      .Method("Capture", &CameraCapture::Capture);
}

Routine CameraCapture::CoCapture() {
  // Waits until the frame is drawn, since reading earlier could miss part of it.
  co_await EndOfFrame();
  // Wherever the pasted pixels do not reach, this transparent black remains.
  Picture picture = Picture::Filled(m_Width, m_Height, {0, 0, 0, 0});
  Console::Info(fmt::format("the capture is readable: {}", !picture.pixels.empty()));
  picture.Paste(Graphics::Get().ReadPixels(m_Camera->targetTexture), 0, 0);
  SafeWrite(Engine::current().settings().dataFolder / "Test.png", picture.EncodePng());
}

}  // namespace orbis
