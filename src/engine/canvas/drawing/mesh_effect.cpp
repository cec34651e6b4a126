/*
 * Makes the graphic rebuild its mesh when an effect comes, goes or changes, and builds outlines
 * from shifted copies of that mesh.
 */
#include "engine/canvas/drawing/mesh_effect.h"

#include "engine/canvas/graphic.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void MeshEffect::OnEnable() {
  UIBehaviour::OnEnable();
  SetVerticesDirty();
}

void MeshEffect::OnDisable() {
  UIBehaviour::OnDisable();
  SetVerticesDirty();
}

void MeshEffect::SetVerticesDirty() {
  // The qualified call runs Graphic's own version even where a derived graphic overrides it.
  if (Graphic* graphic = FindBehaviour<Graphic>(rectTransform())) graphic->Graphic::SetVerticesDirty();
}

void Outline::Describe(TypeBuilder<Outline>& type) {
  type.Stored("effectColor", &Outline::m_EffectColor)
      .Stored("effectDistance", &Outline::m_EffectDistance)
      .Property("effectColor", &Outline::effectColor, &Outline::SetEffectColor)
      .Property("effectDistance", &Outline::effectDistance, &Outline::SetEffectDistance);
}

void Outline::SetEffectColor(Color color) {
  if (Change(m_EffectColor, color)) SetVerticesDirty();
}

void Outline::SetEffectDistance(Vector2 distance) {
  if (Change(m_EffectDistance, distance)) SetVerticesDirty();
}

void Outline::ModifyMesh(MeshBuilder& mesh) {
  // The diagonals alone close a thin outline; a thicker one would show gaps between them.
  constexpr Vector2 kDirections[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  // The length is squared: a distance of (1, 1) gives 2 and four copies, (2, 2) gives 8 and eight
  // copies.
  const size_t copies = SqrLength(m_EffectDistance) > 4.5f ? 8 : 4;
  const size_t vertexCount = mesh.vertices.size();
  const size_t indexCount = mesh.indices.size();
  mesh.vertices.resize(vertexCount * (copies + 1));
  mesh.indices.resize(indexCount * (copies + 1));

  // The original's vertices keep their places, for the effects that follow, and its triangles are drawn last.
  const auto original = std::copy_backward(mesh.indices.begin(), mesh.indices.begin() + indexCount, mesh.indices.end());
  for (size_t copy = 0; copy < copies; ++copy) {
    // For a quad with four copies, the first uses vertices 4 to 7 and indices 0 to 5, while the
    // original triangles sit at indices 24 to 29.
    const size_t first = vertexCount * (copy + 1);
    for (size_t index = 0; index < vertexCount; ++index) {
      UIVertex& vertex = mesh.vertices[first + index] = mesh.vertices[index];
      vertex.position += Vector3(kDirections[copy] * m_EffectDistance, 0);
      // The copy takes only its alpha from the graphic, so 0.5 over 0.5 gives 0.25.
      vertex.color = Color32::From(m_EffectColor.WithAlpha(m_EffectColor.a * vertex.color.ToColor().a));
    }
    // The last copy ends where the original triangles begin, so the source is never overwritten.
    std::transform(original, mesh.indices.end(), mesh.indices.begin() + indexCount * copy,
                   [&](uint32_t index) { return static_cast<uint32_t>(first + index); });
  }
}

}  // namespace orbis
