/*
 * Clips a triangle list to an upright rectangle. Meshes wholly beyond one side or wholly inside
 * are settled at once; otherwise each triangle is cut side by side and split into a fan.
 */
#include "engine/canvas/drawing/mesh_clipping.h"

namespace orbis {
namespace {

/// A convex polygon, as indices of vertices. Each cut gives it one more corner; rounding may double them instead.
struct Polygon {
  std::array<uint32_t, 3 << 4> corners;
  size_t count = 0;
};

UIVertex Between(const UIVertex& a, const UIVertex& b, float t) {
  return {Lerp(a.position, b.position, t), Color32::From(Lerp(a.color.ToColor(), b.color.ToColor(), t)),
          Lerp(a.uv0, b.uv0, t), Lerp(a.uv1, b.uv1, t)};
}

/// Keeps the side of `edge` that `inwards` points to.
void Cut(Polygon& polygon, std::vector<UIVertex>& vertices, int axis, float edge, float inwards) {
  const auto depth = [&](uint32_t corner) { return (vertices[corner].position[axis] - edge) * inwards; };
  const Polygon whole = polygon;
  polygon.count = 0;
  for (size_t index = 0; index < whole.count; ++index) {
    const uint32_t from = whole.corners[index];
    const uint32_t to = whole.corners[(index + 1) % whole.count];
    // A corner exactly on the edge is kept, and the strict test below adds no second vertex for
    // it.
    if (depth(from) >= 0) polygon.corners[polygon.count++] = from;
    if (depth(from) * depth(to) < 0) {
      polygon.corners[polygon.count++] = static_cast<uint32_t>(vertices.size());
      // Depths of 3 and -1 give 3 / 4, so the new vertex lies three quarters of the way.
      vertices.push_back(Between(vertices[from], vertices[to], depth(from) / (depth(from) - depth(to))));
    }
  }
}

}  // namespace

void ClipMesh(MeshBuilder& mesh, const Rect& clip) {
  const auto sidesCrossed = [&](const UIVertex& vertex) {
    const Vector3& point = vertex.position;
    return (point.x < clip.x) | (point.x > clip.xMax()) << 1 | (point.y < clip.y) << 2 | (point.y > clip.yMax()) << 3;
  };
  int byAny = 0;
  // An empty mesh leaves all bits set and is simply cleared below.
  int byAll = ~0;
  for (const UIVertex& vertex : mesh.vertices) {
    byAny |= sidesCrossed(vertex);
    byAll &= sidesCrossed(vertex);
  }
  if (byAll != 0 || clip.width <= 0 || clip.height <= 0) return mesh.Clear();
  if (byAny == 0) return;

  const size_t count = mesh.indices.size();
  for (size_t first = 0; first + 2 < count; first += 3) {
    Polygon polygon{{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]}, 3};
    for (int axis = 0; axis < 2; ++axis) {
      // The bits 1 and 2 stand for the low and high side in x, 4 and 8 for those in y.
      if (byAny & 1 << axis * 2) Cut(polygon, mesh.vertices, axis, clip.min()[axis], 1);
      if (byAny & 2 << axis * 2) Cut(polygon, mesh.vertices, axis, clip.max()[axis], -1);
    }
    for (size_t index = 1; index + 1 < polygon.count; ++index) {
      mesh.AddTriangle(polygon.corners[0], polygon.corners[index], polygon.corners[index + 1]);
    }
  }
  // The fans were appended behind the old triangles, which go only now that all have been read.
  // Vertices no longer used stay.
  mesh.indices.erase(mesh.indices.begin(), mesh.indices.begin() + static_cast<ptrdiff_t>(count));
}

}  // namespace orbis
