#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/base/maths.h"

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* stream) {
  for (length_t axis = 0; axis < N; ++axis) *stream << (axis == 0 ? "(" : ", ") << vector[axis];
  *stream << ")";
}

}  // namespace glm

namespace orbis {

MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

/// Matches a vector that is `expected` but for rounding.
template <glm::length_t N>
auto IsNear(const glm::vec<N, float>& expected, float tolerance = 1e-3f) {
  return IsWithin(tolerance, expected);
}

}  // namespace orbis
