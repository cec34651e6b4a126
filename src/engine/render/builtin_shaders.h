#pragma once

#include <string>
#include <string_view>

namespace orbis {

/// The text of one of the engine's own shaders; empty for any other name.
std::string BuiltinShaderText(std::string_view name);

}  // namespace orbis
