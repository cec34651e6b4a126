#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace orbis {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;
  Vector2 uv1;
};

using UIQuad = std::array<UIVertex, 4>;

/// The triangles of one graphic, in its own space.
struct MeshBuilder {
  std::vector<UIVertex> vertices;
  /// Three a triangle.
  std::vector<uint32_t> indices;

  /// Keeps the memory.
  void Clear();
  void AddVertex(Vector2 position, Color32 color, Vector2 uv) { vertices.push_back({Vector3(position, 0), color, uv}); }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  /// Adds the corners in their order, and the triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(std::span<const UIVertex, 4> corners);
  /// Adds the corners clockwise from the lower left.
  void AddQuad(Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax);

  /// Replaces `stream` by three vertices a triangle, which is six a quad.
  void GetTriangleStream(std::vector<UIVertex>& stream) const;
  /// Replaces the mesh by the triangles of a stream.
  void SetTriangleStream(std::span<const UIVertex> stream);
};

/// The corners clockwise from the lower left.
UIQuad MakeQuad(Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax);

}  // namespace orbis
