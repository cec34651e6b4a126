/*
 * Works out where a sprite's parts go in a rectangle and builds the simple and sliced meshes from
 * that. Padding and borders come in sprite pixels: the simple mesh turns padding into shares of
 * the sprite's size, while the sliced one divides both by pixelsPerUnit.
 */
#include "engine/canvas/image/image_mesh.h"

namespace orbis {

Vector4 GetDrawingDimensions(const ImageGeometry& image, bool preserveAspect) {
  Vector2 min = image.rect.min();
  Vector2 size = image.rect.size();
  const Vector2 sprite = image.spriteSize;
  const Vector2 pixels = glm::roundEven(sprite);
  // Without a sprite there is nothing to divide by, and the whole rectangle is drawn.
  if (!(pixels.x > 0 && pixels.y > 0)) return {min, min + size};

  if (preserveAspect) {
    // Compares the aspect ratios without dividing. A 200 by 100 sprite in a 100 by 100 rectangle
    // is wider, so it shrinks to 100 by 50, and a pivot of 0.5 puts 25 below it.
    const bool wider = sprite.x * size.y > size.x * sprite.y;
    const Vector2 fitted = sprite * (wider ? size.x / sprite.x : size.y / sprite.y);
    min += (size - fitted) * image.pivot;
    size = fitted;
  }
  return {min + size * (LowerLeft(image.padding) / pixels),
          min + size * ((pixels - UpperRight(image.padding)) / pixels)};
}

Vector4 GetAdjustedBorders(const ImageGeometry& image) {
  Vector4 border = image.border / image.pixelsPerUnit;
  const Vector2 size = image.rect.size();
  for (int axis = 0; axis < 2; ++axis) {
    // Borders follow the rectangle when snapping to pixels has changed its size.
    float scale = image.unadjustedSize[axis] != 0 ? size[axis] / image.unadjustedSize[axis] : 1;
    const float sum = (border[axis] + border[axis + 2]) * scale;
    // Borders of 30 and 30 in a width of 40 are scaled by 40/60 to 20 each, so they meet and do
    // not cross.
    if (sum != 0 && sum > size[axis]) scale *= size[axis] / sum;
    border[axis] *= scale;
    border[axis + 2] *= scale;
  }
  return border;
}

SliceGrid GetSliceGrid(const ImageGeometry& image) {
  const Vector4 border = GetAdjustedBorders(image);
  const Vector4 padding = image.padding / image.pixelsPerUnit;
  const Vector2 min = image.rect.min();
  const Vector2 max = image.rect.max();
  // Positions and coordinates run in the same order, outer, inner, inner, outer, so one index
  // picks matching lines in both.
  return {{min + LowerLeft(padding), min + LowerLeft(border), max - UpperRight(border), max - UpperRight(padding)},
          {LowerLeft(image.outerUv), LowerLeft(image.innerUv), UpperRight(image.innerUv), UpperRight(image.outerUv)}};
}

void BuildSimpleMesh(const ImageGeometry& image, bool preserveAspect, MeshBuilder& mesh) {
  const Vector4 drawn = GetDrawingDimensions(image, preserveAspect);
  mesh.AddQuad(LowerLeft(drawn), UpperRight(drawn), image.color, LowerLeft(image.outerUv), UpperRight(image.outerUv));
}

void BuildSlicedMesh(const ImageGeometry& image, bool fillCenter, MeshBuilder& mesh) {
  // Without borders, one quad covers everything the nine would.
  if (!image.hasBorder()) return BuildSimpleMesh(image, false, mesh);

  const auto [lines, uvs] = GetSliceGrid(image);
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      // The middle patch is the only one that can be left out, which leaves a frame of eight.
      if (column == 1 && row == 1 && !fillCenter) continue;
      mesh.AddQuad({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}, image.color,
                   {uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y});
    }
  }
}

}  // namespace orbis
