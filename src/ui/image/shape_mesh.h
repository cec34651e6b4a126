#pragma once

#include "engine/canvas/image/image_mesh.h"

// A region is a rectangle of texture coordinates: left, bottom, right, top.
namespace orbis {

enum class ShapeType { None, Square, Circle };
/// The side of the sprite that a shape keeps.
enum class ShapeAnchors { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

/// Cuts the longer side of the region down towards a square.
Vector4 SetShapeAnchors(Vector4 region, ShapeAnchors anchors, float textureAspect);
Vector4 SetShapeScale(Vector4 region, ShapeAnchors anchors, float scale);
/// `offset` counts in sizes of the region.
Vector4 SetShapeAnchorsOffset(Vector4 region, Vector2 offset);
/// Shifts the region as if the sprite still had the clear margin that was trimmed off it.
Vector4 IncludePaddingUV(Vector4 region, ShapeAnchors anchors, const ImageGeometry& image);

void BuildSquareMesh(const ImageGeometry& image, Vector4 region, MeshBuilder& mesh);
/// A fan that runs anticlockwise from the right; only a `fillPercent` of exactly 1 closes it.
void BuildCircleMesh(const ImageGeometry& image, Vector4 region, int segments, float fillPercent, MeshBuilder& mesh);

}  // namespace orbis
