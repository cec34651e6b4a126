/*
 * Turns quads into shared vertices plus an index list, and converts that mesh to and from a flat
 * stream with three vertices a triangle.
 */
#include "engine/canvas/mesh_builder.h"

#include <numeric>

namespace orbis {

void MeshBuilder::Clear() {
  vertices.clear();
  indices.clear();
}

void MeshBuilder::AddQuad(std::span<const UIVertex, 4> corners) {
  // Counted before the insert: with 4 vertices present, the new triangles are (4, 5, 6) and (6, 7,
  // 4).
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshBuilder::AddQuad(Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax) {
  AddQuad(MakeQuad(posMin, posMax, color, uvMin, uvMax));
}

void MeshBuilder::GetTriangleStream(std::vector<UIVertex>& stream) const {
  // `stream` must not be `vertices` itself, which this would empty before the copy.
  stream.clear();
  for (const uint32_t index : indices) stream.push_back(vertices[index]);
}

void MeshBuilder::SetTriangleStream(std::span<const UIVertex> stream) {
  vertices.assign(stream.begin(), stream.end());
  // Vertices past the last whole triangle stay but get no indices: 8 vertices give 6.
  indices.resize(stream.size() - stream.size() % 3);
  std::iota(indices.begin(), indices.end(), 0);
}

UIQuad MakeQuad(Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax) {
  return {{{{posMin.x, posMin.y, 0}, color, uvMin},
           {{posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y}},
           {{posMax.x, posMax.y, 0}, color, uvMax},
           {{posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y}}}};
}

}  // namespace orbis
