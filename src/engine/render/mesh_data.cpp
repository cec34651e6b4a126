/*
 * Builds and measures indexed triangle geometry. Append adds positions first and then brings the
 * optional channels to the new length, so that a used channel keeps one entry for each position.
 * The work on normals and the index check walk the sub-meshes, whose indices all name entries of
 * the one shared vertex list.
 */
#include "engine/render/mesh_data.h"

#include "engine/base/error.h"

namespace orbis {
namespace {

/// Keeps a list as long as the vertices once either of the two meshes uses it.
template <class T>
void AppendChannel(std::vector<T>& to, size_t toCount, const std::vector<T>& from, size_t fromCount, T filler) {
  // With 4 vertices here and 3 arriving, a list that only the source uses gets 4 fillers before
  // its 3 values, and one that only this mesh uses gets 3 fillers at its end.
  const bool given = from.size() == fromCount;
  if (!given && to.empty()) return;
  to.resize(toCount, filler);
  if (given) to.insert(to.end(), from.begin(), from.end());
  to.resize(toCount + fromCount, filler);
}

}  // namespace

std::vector<uint32_t>& MeshData::triangles() { return subMeshes.empty() ? subMeshes.emplace_back() : subMeshes[0]; }

// The sub-mesh lists are emptied one by one rather than dropped, so their number stays as it was.
void MeshData::Clear() {
  vertices.clear();
  normals.clear();
  colors.clear();
  uv.clear();
  uv2.clear();
  boneWeights.clear();
  bindposes.clear();
  for (auto& indices : subMeshes) indices.clear();
}

// For `first` = 4 this writes 4, 5, 6 and 4, 6, 7, two triangles that share the diagonal. The
// vertices themselves are the caller's to add.
void MeshData::AddQuadTriangles(uint32_t first) {
  auto& indices = triangles();
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::Append(const MeshData& other, size_t subMesh, const Matrix4& matrix) {
  // Taken before any vertex is added: it is both the old length for the channels and the offset
  // for the new indices.
  const size_t first = vertices.size();
  const size_t count = other.vertices.size();
  for (const Vector3& vertex : other.vertices) vertices.push_back(MultiplyPoint(matrix, vertex));
  AppendChannel(normals, first, other.normals, count, kUp);
  AppendChannel(colors, first, other.colors, count, Color32::From(kWhite));
  AppendChannel(uv, first, other.uv, count, Vector2());
  AppendChannel(uv2, first, other.uv2, count, Vector2());
  // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
  // where the matrix itself would tilt them.
  const Matrix4 normalMatrix = glm::transpose(glm::inverse(matrix));
  for (size_t i = first; i < normals.size(); ++i) normals[i] = Normalized(MultiplyVector(normalMatrix, normals[i]));

  // A mirroring matrix turns triangles inside out. Swapping the last two corners undoes that: with
  // `first` = 4, corners 0, 1, 2 become 4, 6, 5.
  const bool mirrored = glm::determinant(matrix) < 0;
  const auto& from = other.subMeshes.at(subMesh);
  auto& indices = subMeshes.empty() ? triangles() : subMeshes.back();
  for (size_t i = 0; i + 2 < from.size(); i += 3) {
    for (const size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2}) {
      indices.push_back(static_cast<uint32_t>(first + from[corner]));
    }
  }
}

void MeshData::RecalculateNormals() {
  // The loops below index without a check, so a bad index has to be caught here.
  if (!IndicesInRange()) throw Error("a triangle names a vertex that the mesh does not have");
  normals.assign(vertices.size(), Vector3());
  for (const auto& indices : subMeshes) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vector3 corner = vertices[indices[i]];
      // The cross product is as long as twice the triangle's area, so large triangles weigh more
      // in the sum.
      const Vector3 area = glm::cross(vertices[indices[i + 1]] - corner, vertices[indices[i + 2]] - corner);
      for (size_t k = i; k < i + 3; ++k) normals[indices[k]] += area;
    }
  }
  // A vertex without triangles, or whose sums cancel out, has no direction to normalize and points
  // up instead.
  for (Vector3& normal : normals) normal = SqrLength(normal) > 0 ? glm::normalize(normal) : kUp;
}

Bounds MeshData::CalculateBounds() const {
  if (vertices.empty()) return {};
  Vector3 min = vertices[0];
  Vector3 max = min;
  for (const Vector3& vertex : vertices) {
    min = glm::min(min, vertex);
    max = glm::max(max, vertex);
  }
  return Bounds::FromMinMax(min, max);
}

bool MeshData::IndicesInRange(size_t begin, size_t end) const {
  bool inRange = true;
  ForIndices(begin, end, [&](size_t, std::span<const uint32_t> indices) {
    // The result of `max_element` can be read unchecked because ForIndices skips empty stretches.
    inRange &= *std::max_element(indices.begin(), indices.end()) < vertices.size();
  });
  return inRange;
}

}  // namespace orbis
