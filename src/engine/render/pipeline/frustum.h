#pragma once

#include <array>

#include "engine/base/geometry.h"

namespace orbis {

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix4& worldToClip = {});

  /// May also be true for a box just beyond an edge or a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vector4, 6> m_Planes;
};

}  // namespace orbis
