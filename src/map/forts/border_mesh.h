#pragma once

#include "engine/render/mesh_data.h"
#include "map/forts/fort.h"

// A border is drawn as a band of squares along its inside, with v running from 0 within to 1 on the line.
namespace orbis {

/// A square for each line that touches no outer corner.
MeshData BuildEdgeBand(const Fort::Border& border, int tileLength, Vector3 offset);
/// A square for each outer corner.
MeshData BuildCornerSquares(const Fort::Border& border, int tileLength, Vector3 offset);

}  // namespace orbis
