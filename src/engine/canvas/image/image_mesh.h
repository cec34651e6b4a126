#pragma once

#include <string_view>

#include "engine/canvas/mesh_builder.h"

// The four ways in which an image covers its rectangle. A Vector4 holds left, bottom, right and top.
namespace orbis {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// What the meshes need to know of a sprite and of the rectangle that shows it.
struct ImageGeometry {
  Rect rect;
  /// The rectangle's size before it was moved onto whole pixels.
  Vector2 unadjustedSize;
  Vector2 pivot{0.5f};
  Color32 color{255, 255, 255, 255};

  /// In pixels, like the border and the padding; zero without a sprite.
  Vector2 spriteSize;
  Vector4 border;
  Vector4 padding;
  Vector4 outerUv;
  Vector4 innerUv;
  /// The sprite's pixels in one unit of the rectangle.
  float pixelsPerUnit = 1;
  /// Whether the sprite has its texture to itself and that texture wraps by repeating.
  bool repeats = false;

  bool hasSprite() const { return spriteSize != Vector2(0); }
  bool hasBorder() const { return border != Vector4(0); }
};

struct ImageFill {
  FillMethod method = FillMethod::Radial360;
  float amount = 1;
  bool clockwise = true;
  /// The side or corner where the fill starts.
  int origin = 0;
};

/// The four vertical (x) and four horizontal (y) lines of a nine-slice.
struct SliceGrid {
  std::array<Vector2, 4> positions;
  std::array<Vector2, 4> uvs;
};

/// The part of the rectangle that the sprite's pixels cover, without its padding.
Vector4 GetDrawingDimensions(const ImageGeometry& image, bool preserveAspect);
/// The sprite's borders in units, made smaller where they do not fit the rectangle.
Vector4 GetAdjustedBorders(const ImageGeometry& image);
SliceGrid GetSliceGrid(const ImageGeometry& image);

/// Cuts a quad down to `fill` of the right angle at one of its corners; false when nothing is left.
bool RadialCut(UIQuad& quad, float fill, bool invert, int corner);

void BuildSimpleMesh(const ImageGeometry& image, bool preserveAspect, MeshBuilder& mesh);
void BuildSlicedMesh(const ImageGeometry& image, bool fillCenter, MeshBuilder& mesh);
/// `objectName` is for the error that is logged when the tiles are too many and have to grow.
void BuildTiledMesh(const ImageGeometry& image, bool fillCenter, std::string_view objectName, MeshBuilder& mesh);
void BuildFilledMesh(const ImageGeometry& image, const ImageFill& fill, bool preserveAspect, MeshBuilder& mesh);

inline Vector2 LowerLeft(Vector4 sides) { return {sides.x, sides.y}; }
inline Vector2 UpperRight(Vector4 sides) { return {sides.z, sides.w}; }

}  // namespace orbis
