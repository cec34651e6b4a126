/*
 * Measures canvas geometry for tests, as the area of an indexed mesh or the box around its
 * vertices, and prints boxes readably in failures.
 */
#pragma once

#include <ostream>

#include "engine/canvas/mesh_builder.h"

namespace orbis {

/// The area of all triangles, in the plane of the positions or of the texture coordinates.
inline float Area(const MeshBuilder& mesh, bool ofTexture = false) {
  const auto point = [&](size_t index) {
    const UIVertex& vertex = mesh.vertices.at(mesh.indices[index]);
    return ofTexture ? vertex.uv0 : Vector2(vertex.position);
  };
  double area = 0;
  // Takes three indices at a time, so their number must be a multiple of three.
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    const Vector2 a = point(first + 1) - point(first);
    const Vector2 b = point(first + 2) - point(first);
    // Half the cross product of two edges: (4, 0) and (0, 3) give 6. The absolute value makes the
    // winding irrelevant, and overlapping triangles each count in full.
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return static_cast<float>(area);
}

inline Rect BoxAround(std::span<const UIVertex> vertices) {
  // Starts inside out, so that the first vertex sets both corners; the span must hold at least
  // one.
  Vector2 min(kInfinity);
  Vector2 max(-kInfinity);
  for (const UIVertex& vertex : vertices) {
    min = glm::min(min, Vector2(vertex.position));
    max = glm::max(max, Vector2(vertex.position));
  }
  return Rect::FromMinMax(min, max);
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}

}  // namespace orbis
