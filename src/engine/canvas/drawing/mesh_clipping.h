#pragma once

#include "engine/canvas/mesh_builder.h"

namespace orbis {

/// Cuts away whatever lies outside a rectangle in x and y. Doing this to the triangles, not to the pixels, works with
/// any shader and lets clipped graphics share a draw with all others.
void ClipMesh(MeshBuilder& mesh, const Rect& clip);

}  // namespace orbis
