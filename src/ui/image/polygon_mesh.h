#pragma once

#include "engine/canvas/image/image_mesh.h"
#include "ui/image/math_utility.h"

namespace orbis {

/// A sprite's own mesh, as texture coordinates.
struct SpritePolygon {
  MathUtility::Points uvs;
  MathUtility::Triangles triangles;
};

void BuildSimplePolygon(const ImageGeometry& image, const SpritePolygon& polygon, bool preserveAspect,
                        MeshBuilder& mesh);
/// Cuts `polygon` along the sprite's borders, and stretches each cell as a nine-slice does. The polygon's own points
/// are the mesh's first vertices.
void BuildSlicedPolygon(const ImageGeometry& image, SpritePolygon& polygon, bool fillCenter, MeshBuilder& mesh);

}  // namespace orbis
