#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace orbis {

/// The four bones that move a vertex, and how much each does.
struct BoneWeight {
  std::array<int, 4> bones{};
  std::array<float, 4> weights{};
};

/// Triangles over vertices. Each list beside `vertices` is either as long as it or not used.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color32> colors;
  std::vector<Vector2> uv;
  std::vector<Vector2> uv2;
  std::vector<BoneWeight> boneWeights;
  /// For each bone, from the mesh's space to the bone's.
  std::vector<Matrix4> bindposes;
  /// For each material, three indices a triangle, clockwise as seen from the front.
  std::vector<std::vector<uint32_t>> subMeshes;

  /// The first sub-mesh, which is made if there is none.
  std::vector<uint32_t>& triangles();
  /// Empties every list and keeps its memory.
  void Clear();
  /// Adds two triangles over the four vertices from `first`, which run clockwise.
  void AddQuadTriangles(uint32_t first);
  /// Adds one sub-mesh of `other`, moved by `matrix`, to the last of this one. Bones are left out.
  void Append(const MeshData& other, size_t subMesh, const Matrix4& matrix);
  void RecalculateNormals();
  Bounds CalculateBounds() const;
  /// Calls `visit(position, indices)` for each sub-mesh's share of a stretch of all their indices laid end to end.
  template <class Visit>
  void ForIndices(size_t begin, size_t end, Visit visit) const {
    size_t start = 0;
    for (const auto& indices : subMeshes) {
      const size_t from = std::max(begin, start);
      const size_t to = std::min(end, start + indices.size());
      if (from < to) visit(from, std::span(indices).subspan(from - start, to - from));
      start += indices.size();
    }
  }
  /// Whether every index names a vertex.
  bool IndicesInRange(size_t begin = 0, size_t end = SIZE_MAX) const;
};

}  // namespace orbis
