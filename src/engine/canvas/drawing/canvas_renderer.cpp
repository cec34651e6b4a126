/*
 * Derives the placed mesh from a graphic's own mesh, and repeats that only for a new matrix or a
 * set stale flag.
 */
#include "engine/canvas/drawing/canvas_renderer.h"

#include "engine/canvas/drawing/mesh_clipping.h"

namespace orbis {

bool CanvasRenderer::Place(const Matrix4& toCanvas) {
  if (!std::exchange(stale, false) && toCanvas == matrix) return false;
  matrix = toCanvas;
  const Color factor = tint.WithAlpha(tint.a * context.alpha);
  // Put this way round, an alpha that is not a number counts as invisible too.
  if (!(factor.a > 0)) {
    placed.Clear();
    return true;
  }

  placed = mesh;
  for (UIVertex& vertex : placed.vertices) vertex.position = MultiplyPoint(matrix, vertex.position);
  if (context.clip) ClipMesh(placed, *context.clip);
  if (factor != kWhite) {
    for (UIVertex& vertex : placed.vertices) vertex.color = Color32::From(vertex.color.ToColor() * factor);
  }
  return true;
}

}  // namespace orbis
