/*
 * Builds meshes for simple, sliced, tiled and filled images and measures them, with no canvas or
 * engine involved. The helpers describe a square sprite and run one builder on it, and the tests
 * then compare areas, bounding boxes, vertex counts and texture coordinates with values worked out
 * by hand. Area can be taken over positions or over texture coordinates, so a mesh of the right
 * shape with a wrongly cut picture fails too.
 */
#include "engine/canvas/image/image_mesh.h"

#include <fmt/format.h>

#include "support/console_watch.h"
#include "support/matchers.h"
#include "support/mesh_measures.h"

namespace orbis {
namespace {

/// A sprite of 20 by 20 pixels that fills its texture.
ImageGeometry Geometry(Vector2 size, float border = 0) {
  ImageGeometry image{{0, 0, size.x, size.y}, size};
  image.spriteSize = {20, 20};
  image.border = Vector4(border);
  image.outerUv = {0, 0, 1, 1};
  // A border of 5 on the 20-pixel sprite gives inner coordinates from 0.25 to 0.75. Without a
  // border they equal the outer ones.
  image.innerUv = {Vector2(border / 20), Vector2(1 - border / 20)};
  return image;
}

// The default size has an area of 10000, so a share of the image times 10000 is the area to
// expect.
MeshBuilder Filled(ImageFill fill, Vector2 size = {100, 100}) {
  MeshBuilder mesh;
  BuildFilledMesh(Geometry(size), fill, false, mesh);
  return mesh;
}

// The name passed here is the one that the message about too many tiles must quote.
MeshBuilder Tiled(const ImageGeometry& image, bool fillCenter = true) {
  MeshBuilder mesh;
  BuildTiledMesh(image, fillCenter, "Floor", mesh);
  return mesh;
}

/// The share of a square that a ray from one corner has swept after `fill` of the right angle.
float SweptShare(float fill) { return fill <= 0.5f ? std::tan(fill * kPi / 2) / 2 : 1 - SweptShare(1 - fill); }

TEST(ImageMesh, KeepsTheAspectAboutThePivotAndLeavesOutThePadding) {
  ImageGeometry image = Geometry({200, 100});
  image.pivot = {1, 0};
  // A square sprite in 200 by 100 shrinks to 100 by 100, and a pivot at the right edge keeps it
  // there, from x 100 to 200.
  EXPECT_THAT(GetDrawingDimensions(image, true), IsNear(Vector4(100, 0, 200, 100)));
  image.padding = {2, 4, 6, 0};
  // Padding scales with the rectangle: 2 of 20 pixels on the left become 20 of 200, 6 on the right
  // become 60, and 4 at the bottom become 20 of 100.
  EXPECT_THAT(GetDrawingDimensions(image, false), IsNear(Vector4(20, 20, 140, 100)));
}

TEST(ImageMesh, SlicesCoverTheRectangleAndBordersShrinkToFit) {
  MeshBuilder frame;
  BuildSlicedMesh(Geometry({100, 50}, 5), false, frame);
  EXPECT_FLOAT_EQ(Area(frame), 100 * 50 - 90 * 40);
  // Two borders of 5 do not fit in a width of 4, so each becomes 2, while the height has room and
  // keeps 5.
  EXPECT_THAT(GetAdjustedBorders(Geometry({4, 50}, 5)), IsNear(Vector4(2, 5, 2, 5)));
}

TEST(ImageMesh, TheAreaDrawnMatchesTheFillForEveryMethodOriginAndDirection) {
  const std::pair<FillMethod, float> radials[] = {
      {FillMethod::Radial90, 1}, {FillMethod::Radial180, 2}, {FillMethod::Radial360, 4}};
  for (const float amount : {0.1f, 0.2f, 0.3f, 0.5f, 0.65f, 0.95f, 1.0f}) {
    // The eight variants pair both directions with four origins. The linear methods have two
    // origins, hence the remainder by 2.
    for (int variant = 0; variant < 8; ++variant) {
      const bool clockwise = variant >= 4;
      SCOPED_TRACE(fmt::format("amount {} variant {}", amount, variant));
      for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical}) {
        EXPECT_NEAR(Area(Filled({method, amount, clockwise, variant % 2})), amount * 10000, 1);
      }
      for (const auto& [method, parts] : radials) {
        // A radial fill is made of quarter turns, each over its own part of the rectangle. For
        // Radial180 at 0.65 that is 1.3 parts: one whole and 0.3 of the next, which sweeps
        // tan(27°) / 2, or about 0.255. The share is 1.255 / 2, about 0.627. At 1.0 nothing
        // remains after the whole parts.
        const float whole = std::floor(amount * parts);
        const float share = (whole + SweptShare(amount * parts - whole)) / parts;
        const MeshBuilder mesh = Filled({method, amount, clockwise, variant % 4});
        EXPECT_NEAR(Area(mesh), share * 10000, 1);
        EXPECT_NEAR(Area(mesh, true), share, 1e-4);
      }
    }
  }
}

TEST(ImageMesh, AFillStartsAtItsOrigin) {
  EXPECT_EQ(BoxAround(Filled({FillMethod::Vertical, 0.25f, true, 1}).vertices), (Rect{0, 75, 100, 25}));
  // Origin 2 is the top: clockwise, the first quarter is the upper right one, and the other way
  // round it is the upper left.
  EXPECT_EQ(BoxAround(Filled({FillMethod::Radial360, 0.25f, true, 2}).vertices), (Rect{50, 50, 50, 50}));
  EXPECT_THAT(BoxAround(Filled({FillMethod::Radial360, 0.25f, false, 2}).vertices).center(), IsNear(Vector2(25, 75)));
  // These two amounts enclose the threshold below which nothing is built.
  EXPECT_TRUE(Filled({FillMethod::Horizontal, 0.0009f}).vertices.empty());
  EXPECT_FALSE(Filled({FillMethod::Horizontal, 0.001f}).vertices.empty());
}

TEST(ImageMesh, TilesCoverTheRectangleAndTheLastIsCut) {
  const MeshBuilder row = Tiled(Geometry({210, 20}));
  ASSERT_EQ(row.vertices.size(), 11 * 4);
  // A width of 210 takes ten tiles of 20 and half of another. Vertex 42 is the upper right corner
  // of the eleventh, so its texture coordinate stops at 0.5.
  EXPECT_THAT(row.vertices[42].position, IsNear(Vector3(210, 20, 0)));
  EXPECT_THAT(row.vertices[42].uv0, IsNear(Vector2(0.5f, 1)));
  EXPECT_NEAR(Area(Tiled(Geometry({97, 63}, 4))), 97 * 63, 0.1);
  // Borders of 4 on each side leave a centre of 89 by 55, which is left out.
  EXPECT_NEAR(Area(Tiled(Geometry({97, 63}, 4), false)), 97 * 63 - 89 * 55, 0.1);

  ImageGeometry repeating = Geometry({210, 40});
  // A repeating texture needs one quad, whose coordinates run past 1: 210 / 20 is 10.5 and 40 / 20
  // is 2.
  repeating.repeats = true;
  EXPECT_EQ(Tiled(repeating).vertices.size(), 4);
  EXPECT_THAT(Tiled(repeating).vertices[2].uv0, IsNear(Vector2(10.5f, 2)));
  EXPECT_TRUE(Tiled(repeating, false).vertices.empty());
}

TEST(ImageMesh, SizesOfZeroGiveFiniteMeshes) {
  // The last case has borders that use up the whole sprite, so its centre tile has no size to
  // divide by.
  for (const ImageGeometry& image :
       {Geometry({0, 0}), Geometry({0, 1e9f}), Geometry({0, 50}, 5), Geometry({50, 50}, 10)}) {
    MeshBuilder mesh = Tiled(image);
    BuildSlicedMesh(image, true, mesh);
    BuildSimpleMesh(image, true, mesh);
    BuildFilledMesh(image, {FillMethod::Radial360, 0.4f}, true, mesh);
    EXPECT_TRUE(std::isfinite(Area(mesh)) && std::isfinite(Area(mesh, true)));
  }
}

// The first case would need 400 by 400 tiles, or 640000 vertices, far above the limit of 65000.
// The area is compared as a ratio, as float sums this large are not exact.
TEST(ImageMesh, TooManyTilesGrowAndStillCoverTheRectangle) {
  for (const ImageGeometry& image : {Geometry({8000, 8000}), Geometry({4e6f, 20}), Geometry({20, 4e6f}, 5)}) {
    ConsoleWatch console;
    const MeshBuilder mesh = Tiled(image);
    console.ExpectError("Too many sprite tiles on Image \"Floor\". The tile size will be increased.");
    EXPECT_LE(mesh.vertices.size(), 65000);
    EXPECT_NEAR(Area(mesh) / (image.rect.width * image.rect.height), 1, 1e-3);
  }
}

}  // namespace
}  // namespace orbis
