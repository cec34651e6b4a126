#pragma once

#include <vector>

#include "engine/base/color.h"

namespace orbis {

/// Colours at even steps from 0 to 1, blended in between; white when there are none.
Color SampleGradient(const std::vector<Color>& colors, float t);
/// The same for factors; 1 when there are none.
float SampleGradient(const std::vector<float>& factors, float t);

}  // namespace orbis
