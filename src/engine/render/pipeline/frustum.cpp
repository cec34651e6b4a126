/*
 * Tests boxes against six inward-facing planes, taken as sums and differences of clip-matrix rows.
 */
#include "engine/render/pipeline/frustum.h"

namespace orbis {

Frustum::Frustum(const Matrix4& worldToClip) {
  const Matrix4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    m_Planes[axis * 2] = rows[3] + rows[axis];
    m_Planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::all_of(m_Planes.begin(), m_Planes.end(), [&bounds](const Vector4& plane) {
    const Vector3 normal(plane);
    // Measures the corner farthest along the normal, so failure means the whole box is outside.
    return glm::dot(normal, bounds.center) + glm::dot(glm::abs(normal), bounds.extents) + plane.w >= 0;
  });
}

}  // namespace orbis
