#pragma once

#include <gmock/gmock.h>

#include <array>

#include "engine/render/builtin_assets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null/null_device.h"
#include "engine/scene/scene_object.h"

// Looking at what the running engine draws: real pixels after `DrawRealPixels`, and otherwise the recorded draws.
namespace orbis {

/// Gives the engine a screen of this size and a real device. Only the frames that are looked at cost any drawing, but
/// for those of a `shown` window, which needs no display either.
void DrawRealPixels(int width, int height, bool shown = false);
Picture Screenshot();
/// The mean red, green and blue of a block of a picture, in the coordinates of `Picture::at`.
std::array<int, 3> MeanRgb(const Picture& picture, int left, int top, int width, int height);
/// The screen's colour at a pixel, counted from the lower left, or where a camera shows a point.
Color PixelAt(int x, int y);
Color PixelAt(const Camera& camera, Vector3 point);

/// What the last frame asked of the device that draws nothing.
NullDevice& RecordedFrame();

/// A camera at `position` that looks at `target` and clears to black.
Camera& AddCamera(Vector3 position, Vector3 target = {});
MeshRenderer& AddShape(PrimitiveType type, Ref<Material> material, Vector3 position = {}, Vector3 scale = Vector3(1));
/// A new material of a built-in shader.
Ref<Material> Colored(Color color, std::string_view shader = "Unlit");

void PrintTo(const Color& color, std::ostream* out);

/// Red, green and blue each within 0.03.
MATCHER_P(LooksLike, expected, "") {
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 0.03f;
}

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
constexpr Color Grey(float level) { return {level, level, level, 1}; }

}  // namespace orbis
