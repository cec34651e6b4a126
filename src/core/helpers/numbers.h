#pragma once

#include <algorithm>
#include <cstdint>

namespace orbis {

/// Truncates without the undefined behaviour of a cast: saturates, and not-a-number gives 0.
constexpr int64_t TruncateToLong(double value) {
  constexpr double kBelowLimit = 0x1p63 - 1024;
  return value != value ? 0 : static_cast<int64_t>(std::clamp(value, -kBelowLimit, kBelowLimit));
}

}  // namespace orbis
