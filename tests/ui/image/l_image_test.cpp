/*
 * Checks the geometry behind an image that can follow its sprite's outline, be sliced or be cut to
 * a shape. The first tests call the cutting and region functions directly with plain numbers and
 * need no canvas. The LImageTest cases put a sprite of 40 by 40 pixels on a canvas, change a
 * property, step a frame so that the mesh is built again and then measure its area, its bounds or
 * its index count. Areas are compared because they don't depend on how an outline is split into
 * triangles.
 */
#include "ui/image/l_image.h"

#include "support/canvas_test.h"

namespace orbis {
namespace {

float AreaOf(const MathUtility::Points& points, const MathUtility::Triangles& triangles) {
  MeshBuilder mesh{{}, triangles};
  for (const Vector2& point : points) mesh.AddVertex(point, {}, {});
  return Area(mesh);
}

TEST(MathUtility, CuttingKeepsTheAreaAndLeavesNoTriangleAcrossTheLine) {
  const MathUtility::Points corners{{0, 0}, {0, 4}, {6, 4}, {5, -1}};
  const MathUtility::Triangles whole{0, 1, 2, 2, 3, 0};
  for (float angle = 0; angle < 6.3f; angle += 0.35f) {
    MathUtility::Points points = corners;
    MathUtility::Triangles cut = whole;
    // The cut changes both lists in place, so every angle starts from fresh copies.
    MathUtility::NewLineCut(points, cut, {2, 1}, angle);
    EXPECT_NEAR(AreaOf(points, cut), AreaOf(corners, whole), 1e-3);

    const auto side = [&](Vector2 point) {
      return MathUtility::Cross({std::cos(angle), std::sin(angle)}, point, {2, 1});
    };
    for (size_t first = 0; first < cut.size(); first += 3) {
      // The signs of the least and the greatest distance tell whether a triangle crosses the line:
      // -1 and 2 give a product of -2 and fail, 0 and 3 give 0 and pass. The small tolerance is
      // for corners that lie on the line. The braced list makes minmax return values, so no
      // reference to a temporary is kept.
      const auto range =
          std::minmax({side(points[cut[first]]), side(points[cut[first + 1]]), side(points[cut[first + 2]])});
      EXPECT_GT(range.first * range.second, -1e-4) << angle;
    }
  }
}

TEST(MathUtility, ATriangleFallsIntoTwoThroughACornerAndIntoThreeOtherwise) {
  // The level line at 2 runs through the corner (4, 2) and halves the triangle. At 1 it crosses
  // two sides and leaves a triangle and a four-sided piece, which takes two more triangles. At 9
  // it misses.
  for (const auto& [height, pieces] : {std::pair(2.0f, 2), {1.0f, 3}, {9.0f, 1}}) {
    MathUtility::Points points{{0, 0}, {0, 4}, {4, 2}};
    MathUtility::Triangles triangles{0, 1, 2};
    EXPECT_EQ(MathUtility::LineCut(points, triangles, {0, height}, 0).size(), pieces * 3);
    // LineCut() returned its pieces and left `triangles` alone, so the same triangle can be cut
    // again in place.
    MathUtility::NewLineCut(points, triangles, {0, height}, 0);
    EXPECT_EQ(triangles.size(), pieces * 3);
  }
  MathUtility::Points points{{0, 0}, {0, 4}, {4, 2}};
  // The condition keeps the pieces whose centre lies below the line, half of the triangle's area
  // of 4 * 4 / 2 = 8.
  const auto lower = MathUtility::LineCut(points, {0, 1, 2}, {0, 2}, 0, [](Vector2 centre) { return centre.y < 2; });
  EXPECT_FLOAT_EQ(AreaOf(points, lower), 4);
}

TEST(ShapeRegion, KeepsTheAnchoredSideThroughEveryStep) {
  // A region is given as its least x and y and then its greatest, so this one is half as wide as
  // it is tall. A ratio of 1 shrinks the longer side to 0.5, and the anchor decides which part of
  // that side remains.
  const Vector4 tall{0, 0, 0.5f, 1};
  EXPECT_THAT(SetShapeAnchors(tall, ShapeAnchors::Top, 1), IsNear(Vector4(0, 0.5f, 0.5f, 1)));
  EXPECT_THAT(SetShapeAnchors(tall, ShapeAnchors::Left, 1), IsNear(Vector4(0, 0.25f, 0.5f, 0.75f)));
  EXPECT_THAT(SetShapeAnchors({0, 0, 1, 0.5f}, ShapeAnchors::BottomRight, 1), IsNear(Vector4(0.5f, 0, 1, 0.5f)));
  EXPECT_THAT(SetShapeScale(tall, ShapeAnchors::BottomRight, 0.5f), IsNear(Vector4(0.25f, 0, 0.5f, 0.5f)));
  // The offset is a share of the region's own size: 0.2 * 0.5 = 0.1 across and -0.1 * 1 down.
  EXPECT_THAT(SetShapeAnchorsOffset(tall, {0.2f, -0.1f}), IsNear(Vector4(0.1f, -0.1f, 0.6f, 0.9f)));

  const ImageGeometry padded{.spriteSize = {100, 100}, .padding = {10, 20, 30, 40}, .outerUv = {0, 0, 1, 1}};
  // A corner takes the padding of its two sides in full, 10 and 20 of 100. The centre moves by
  // half the difference of opposite sides: (30 - 10) / 2 = 10 and (20 - 40) / 2 = -10, again of
  // 100.
  EXPECT_THAT(IncludePaddingUV({}, ShapeAnchors::TopLeft, padded), IsNear(Vector4(-0.1f, 0.2f, -0.1f, 0.2f)));
  EXPECT_THAT(IncludePaddingUV({}, ShapeAnchors::Center, padded), IsNear(Vector4(0.1f, -0.1f, 0.1f, -0.1f)));
}

class LImageTest : public CanvasTest {
 protected:
  /// 40 by 40 pixels, shown 200 by 100 from the screen's corner.
  LImage& Show(Vector4 border = {}) {
    auto& image = Add<LImage>({0, 0, 200, 100});
    image.SetSprite(Sprite::Create(Texture::Create(Picture::Filled(40, 40, {})), {}, {}, 100, border));
    return image;
  }

  static void MakeDiamond(const LImage& image) {
    image.sprite()->OverrideGeometry({{0, 20}, {20, 40}, {40, 20}, {20, 0}}, {0, 1, 2, 2, 3, 0});
  }

  // The step has to come first, because the mesh follows a change of the image when a frame runs.
  const MeshBuilder& Built(const LImage& image) { return Step(), image.mesh(); }
};

TEST_F(LImageTest, DrawsTheSpritesOutlineAndCanBeHitOnlyThere) {
  LImage& image = Show();
  MakeDiamond(image);
  EXPECT_FLOAT_EQ(Area(Built(image)), 200 * 100 / 2);
  EXPECT_TRUE(image.Raycast({5, 5}, nullptr));

  image.SetUsePolyRaycastTarget(true);
  Step();
  EXPECT_FALSE(image.Raycast({5, 5}, nullptr));
  // This point lies exactly on the diamond's edge, as 50 / 100 + 25 / 50 = 1, and the edge counts
  // as a hit.
  EXPECT_TRUE(image.Raycast({50, 25}, nullptr));
  // The four points are on one line, so the triangle has no area and nothing may count as inside
  // it.
  EXPECT_FALSE(LImage::IsInTriangle({0, 0}, {1, 1}, {2, 2}, {1, 1}));

  image.SetImageType(ImageType::Filled);
  Step();
  // A filled image goes back to being hit anywhere in its rectangle, although the outline test is
  // still switched on.
  EXPECT_TRUE(image.Raycast({5, 5}, nullptr));
}

TEST_F(LImageTest, ASlicedOutlineStretchesOnlyItsMiddle) {
  LImage& image = Show(Vector4(10));
  image.SetImageType(ImageType::Sliced);
  EXPECT_NEAR(Area(Built(image)), 200 * 100, 0.5);
  image.SetFillCenter(false);
  // Borders of 10 leave a middle of 180 by 80, and without it the frame of 5600 remains.
  EXPECT_NEAR(Area(Built(image)), 200 * 100 - 180 * 80, 0.5);

  MakeDiamond(image);
  image.SetFillCenter(true);
  EXPECT_NEAR(Area(Built(image), true), 0.5, 1e-4);
  // The middle of the sprite lies wholly inside the diamond, whose edges just touch its corners,
  // so it stretches to 180 * 80. Each of the four border strips is half covered, so the pairs add
  // 180 * 10 and 80 * 10. The corner pieces stay empty.
  EXPECT_NEAR(Area(image.mesh()), 180 * 80 + 180 * 10 + 80 * 10, 0.5);
}

TEST_F(LImageTest, ShapesFitTheShorterSideAndOnlyAFullCircleIsClosed) {
  LImage& image = Show();
  // `image` is a global of the script, which is how the later snippets reach the same component.
  Lua("image = Engine.SceneObject.Find('Element'):GetComponent(LImage); image.usePolyMesh = false");
  Lua("image.shapeType = ShapeType.Square");
  // The shorter side is 100, so the square is 100 wide and centred on the image.
  EXPECT_EQ(BoxAround(Built(image).vertices), (Rect{-50, -50, 100, 100}));

  Lua("image.shapeType = ShapeType.Circle");
  EXPECT_EQ(Built(image).indices.size(), 25 * 3);
  EXPECT_NEAR(Area(image.mesh()), 25 * 50 * 50 * std::sin(2 * kPi / 25) / 2, 0.5);
  Lua("image.circleShape_FillPercent = 0.5");
  // Half of 25 segments is 12.5, cut down to 12 points on the rim plus the centre. The arc stays
  // open, so 12 points make 11 triangles, whereas the full circle joins its last point to the
  // first and gets 25.
  EXPECT_EQ(Built(image).vertices.size(), 1 + 12);
  EXPECT_EQ(image.mesh().indices.size(), 11 * 3);

  // Setting the value it already has must not cause a rebuild, so the counters are cleared just
  // before.
  statistics() = {};
  Lua("image.circleShape_FillPercent = 0.5");
  Step();
  EXPECT_EQ(statistics().meshesRebuilt, 0);
  Lua("image.circleShape_FillPercent, image.circleShape_Segements = 1, 0");
  // No segments give an empty mesh rather than an error.
  EXPECT_TRUE(Built(image).indices.empty());
}

}  // namespace
}  // namespace orbis
