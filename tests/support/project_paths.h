#pragma once

#include "engine/base/files.h"

namespace orbis {

/// The sample game's folder in the source tree. Tests copy from it and never write to it.
Path SampleFolder();
/// A program of this build, such as "orbis".
Path BuiltProgram(std::string_view name);

}  // namespace orbis
