#pragma once

#include <string_view>

namespace orbis {

/// The GLSL that stands before every shader's own: inputs, matrices, lighting, shadows and fog.
std::string_view ShaderPrelude();

}  // namespace orbis
