#pragma once

#include <optional>
#include <span>

#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace orbis {

/// What a device can do.
struct DeviceCapabilities {
  bool copyTexture = true;
  bool depthTexture = true;
  bool imageEffects = true;
  bool stereo = false;
};

/// Where draws go; either texture may be missing. Both have one size and one sample count.
struct RenderTarget {
  const TextureData* color = nullptr;
  const TextureData* depth = nullptr;
  PixelRect viewport;
};

/// What differs between the copies of an instanced draw.
struct Instance {
  Matrix4 objectToWorld;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};
};

/// One draw, with all that decides its pixels.
struct DrawCall {
  const Mesh& mesh;
  /// Sub-meshes that follow one another are drawn as one.
  int firstSubMesh;
  int lastSubMesh;
  const Shader& shader;
  size_t pass;
  uint32_t variant;
  RenderState state;
  std::span<const Instance> instances;
  /// A uniform takes its value from the first of these that has it; without one it is zero, or a white texture.
  std::span<const PropertyBlock* const> properties;
  std::string_view materialName;
};

/// What a frame has asked of a device.
struct DrawStatistics {
  int drawCalls = 0;
  /// What it would have taken with nothing merged.
  int unmergedDrawCalls = 0;
};

/// A back end that turns draws into pixels. It keeps its own copies of textures, meshes and shaders up to date.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  DeviceCapabilities capabilities;
  /// While set, a device may leave out the drawing itself, as nobody will look at it.
  bool unobserved = false;
  /// Of the last frame, or of the current one so far.
  DrawStatistics statistics;

  /// The screen that the frame is drawn into. A device may keep it where it is shown rather than in its textures.
  virtual void BeginFrame(const TextureData& /*screen*/, const TextureData& /*screenDepth*/) {}
  /// Names the work that follows, for whoever inspects a frame.
  virtual void Mark(std::string_view /*name*/) {}
  /// Only asked of a device that has `stereo`: while on, it draws everything for both eyes.
  virtual void SetStereo(bool /*on*/) {}
  virtual void SetTarget(const RenderTarget& target) = 0;
  /// Within the viewport; the stencil is cleared with the depth.
  virtual void Clear(std::optional<Color> color, bool depth) = 0;
  virtual void Draw(const DrawCall& call) = 0;
  /// Stretches a part of one texture over a part of another of the same format, which has one sample. The target must
  /// be set again afterwards, as it must after `ReadPixels`.
  virtual void Copy(const TextureData& from, PixelRect fromArea, const TextureData& to, PixelRect toArea) = 0;
  virtual Picture ReadPixels(const TextureData& texture) = 0;
  /// Shows a finished frame, if there is anywhere to show it. False when the screen's pixels went with it.
  virtual bool Present(const TextureData& /*screen*/) { return true; }
  /// The frames handed to the driver that it may not have finished drawing.
  virtual int framesInFlight() const { return 0; }
};

}  // namespace orbis
