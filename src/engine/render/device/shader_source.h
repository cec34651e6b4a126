#pragma once

#include <string>
#include <vector>

#include "engine/render/device/device_copy.h"
#include "engine/render/device/render_state.h"
#include "engine/render/shader_id.h"

namespace orbis {

/// Render queues: lower ones are drawn first.
inline constexpr int kGeometryQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;
inline constexpr int kLastTransparentQueue = 5000;

/// One way to draw with a shader; the pipeline picks passes by their tags.
struct ShaderPass {
  ShaderId tag;
  RenderState state;
};

/// A value that a material has until it sets its own; a texture property has no numbers.
struct ShaderProperty {
  ShaderId id;
  std::vector<float> numbers;
};

/// GLSL text, and what its `#pragma` lines say (docs/rendering.md lists them).
struct ShaderSource {
  std::string text;
  int renderQueue = kGeometryQueue;
  std::vector<ShaderProperty> properties;
  /// Bit n of a variant says whether keyword n is defined.
  std::vector<ShaderId> keywords;
  std::vector<ShaderPass> passes;
  mutable DeviceCopy copy;

  /// Throws, with the line, for a pragma that is wrong.
  static ShaderSource Parse(std::string_view text);
};

}  // namespace orbis
