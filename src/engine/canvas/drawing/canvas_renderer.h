#pragma once

#include <optional>

#include "engine/canvas/mesh_builder.h"
#include "engine/reflect/ref.h"

namespace orbis {

class Canvas;

/// What the groups and masks above a graphic do to it.
struct DrawContext {
  float alpha = 1;
  /// In the canvas's space.
  std::optional<Rect> clip;
  /// The number of stencil masks.
  int maskDepth = 0;

  bool operator==(const DrawContext&) const = default;
};

/// One graphic on its way into its canvas's mesh.
struct CanvasRenderer {
  /// The part of the canvas's mesh that is kept for the graphic.
  struct Slot {
    size_t firstVertex = 0;
    size_t vertexCount = 0;
    int subMesh = 0;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    /// Which texture its vertices take their colour from.
    Vector3 source;
  };

  /// Brings `placed` up to date for a matrix from the graphic's space to the canvas's; false if it was.
  bool Place(const Matrix4& toCanvas);
  bool FitsSlot() const {
    return placed.vertices.size() <= slot.vertexCount && placed.indices.size() <= slot.indexCount;
  }

  MeshBuilder mesh;
  Color tint = kWhite;
  DrawContext context;

  /// `mesh` in the canvas's space, tinted, faded and clipped; empty when nothing of it can be seen.
  MeshBuilder placed;
  Matrix4 matrix;
  /// Something other than the matrix has changed since it was placed.
  bool stale = true;
  /// It has to be looked at again.
  bool changed = true;

  Ref<Canvas> canvas;
  size_t depth = 0;
  Slot slot;
  /// It has outgrown a slot before, so it gets room to spare.
  bool grows = false;
};

}  // namespace orbis
