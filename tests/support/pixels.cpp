/*
 * Helps tests check drawing, either by reading back the pixels of a real display or through the
 * null device. `DrawRealPixels` puts a display into the current engine's services, so an engine
 * must be running. The other helpers average and pick colors, and build a camera, shapes and plain
 * materials to look at.
 */
#include "support/pixels.h"

#include <SDL.h>

#include "engine/base/error.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace orbis {

void DrawRealPixels(int width, int height, bool shown) {
  // Set before the display is made, which is handed no size of its own.
  Engine::current().screen().size = {width, height};
  // A shown window of the driver that needs no display.
  if (shown) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  CurrentServices().Provide<Display>(std::make_shared<Display>("Test", !shown));
}

Picture Screenshot() { return Graphics::Get().ReadPixels(); }

// The rectangle must lie within the picture and must not be empty, since the sums are divided by
// its area. The division drops the remainder: a sum of 511 over 2 pixels gives 255. An `int` sum
// has room for about 8.4 million pixels of value 255.
std::array<int, 3> MeanRgb(const Picture& picture, int left, int top, int width, int height) {
  std::array<int, 3> sum{};
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const Color32 pixel = picture.at(x, y);
      sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b};
    }
  }
  const int count = width * height;
  return {sum[0] / count, sum[1] / count, sum[2] / count};
}

// Reads back the whole screen at each call; to check many pixels, take one `Screenshot` and look
// into that.
Color PixelAt(int x, int y) {
  const Picture screen = Screenshot();
  if (!screen.Contains(x, y)) throw Error("({}, {}) is not on the screen", x, y);
  return screen.at(x, y).ToColor();
}

Color PixelAt(const Camera& camera, Vector3 point) {
  const Vector3 pixel = camera.WorldToScreenPoint(point);
  // Rounds down rather than toward zero: 12.9 lies in pixel 12, and -0.2 becomes -1, off the
  // screen, instead of pixel 0.
  return PixelAt(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

// The cast throws `std::bad_cast` if the current device is not a `NullDevice`.
NullDevice& RecordedFrame() { return dynamic_cast<NullDevice&>(Graphics::Get().device()); }

Camera& AddCamera(Vector3 position, Vector3 target) {
  Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  camera.transform().SetPosition(position);
  camera.transform().LookAt(target);
  // A solid black background makes pixels that no shape covers read as black.
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = kBlack;
  return camera;
}

MeshRenderer& AddShape(PrimitiveType type, Ref<Material> material, Vector3 position, Vector3 scale) {
  MeshRenderer& renderer = *CreatePrimitive(type).GetComponent<MeshRenderer>();
  renderer.SetSharedMaterial(std::move(material));
  renderer.transform().SetPosition(position);
  renderer.transform().SetLocalScale(scale);
  return renderer;
}

// Makes a new material at each call, so recoloring one leaves the others alone.
Ref<Material> Colored(Color color, std::string_view shader) {
  const Ref<Material> material = Material::Create(Shader::Find(shader));
  material->SetMainColor(color);
  return material;
}

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

}  // namespace orbis
