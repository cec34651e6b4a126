#pragma once

#include "engine/base/maths.h"

namespace orbis {

/// A vector in content that is applied only when `enable` is set.
struct Vector3Setter {
  bool enable = false;
  Vector3 value;
};

}  // namespace orbis
