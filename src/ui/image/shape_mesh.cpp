/*
 * Works out which rectangle of a texture a square or round image shows, and builds the mesh for
 * it. The region functions each take a region and return a changed one, so they can be chained;
 * the two builders then spread the result over the image's rectangle.
 */
#include "ui/image/shape_mesh.h"

namespace orbis {
namespace {

constexpr int kMostRimVertices = 65000;

/// The point of a region that stays where it is when the region shrinks.
Vector2 KeptPoint(ShapeAnchors anchors) {
  // In the order of ShapeAnchors, so a change to the enum must be made here too. The remainder
  // keeps a value outside the enum within the table.
  constexpr Vector2 kPoints[] = {{0.5f, 0.5f}, {0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f},
                                 {0, 1},       {1, 1},    {0, 0},    {1, 0}};
  return kPoints[static_cast<size_t>(anchors) % std::size(kPoints)];
}

Vector2 SizeOf(Vector4 region) { return UpperRight(region) - LowerLeft(region); }

Vector4 Shrink(Vector4 region, ShapeAnchors anchors, Vector2 cut) {
  const Vector2 kept = KeptPoint(anchors);
  // The two edges share the cut: with Top and a cut of 0.5 in height, 0 to 1 becomes 0.5 to 1. A
  // negative cut enlarges the region.
  return region + Vector4(cut * kept, cut * (kept - 1.0f));
}

}  // namespace

Vector4 SetShapeAnchors(Vector4 region, ShapeAnchors anchors, float textureAspect) {
  const Vector2 size = SizeOf(region);
  // The width in units of the texture's height, less the height. At aspect 2, a region 0.25 wide
  // and 1 high gives -0.5, so its height is cut to 0.5.
  const float excess = size.x * textureAspect - size.y;
  // The cut across is not turned back by the aspect: portraits in existing content are framed for it.
  return Shrink(region, anchors, excess < 0 ? Vector2(0, -excess) : Vector2(excess, 0));
}

Vector4 SetShapeScale(Vector4 region, ShapeAnchors anchors, float scale) {
  return Shrink(region, anchors, SizeOf(region) * (1 - scale));
}

Vector4 SetShapeAnchorsOffset(Vector4 region, Vector2 offset) {
  const Vector2 shift = offset * SizeOf(region);
  return region + Vector4(shift, shift);
}

Vector4 IncludePaddingUV(Vector4 region, ShapeAnchors anchors, const ImageGeometry& image) {
  // Also guards the division below.
  if (!(image.spriteSize.x > 0 && image.spriteSize.y > 0)) return region;
  const Vector2 uvPerPixel = SizeOf(image.outerUv) / image.spriteSize;
  const Vector2 low = LowerLeft(image.padding) * uvPerPixel;
  const Vector2 high = UpperRight(image.padding) * uvPerPixel;
  const Vector2 shift = glm::mix(Vector2(-low.x, -high.y), Vector2(high.x, low.y), KeptPoint(anchors));
  return region + Vector4(shift, shift);
}

void BuildSquareMesh(const ImageGeometry& image, Vector4 region, MeshBuilder& mesh) {
  // The shorter side decides: a rectangle of 200 by 100 gets a centred square of 100.
  const float half = std::min(image.rect.width, image.rect.height) / 2;
  const Vector2 centre = image.rect.center();
  mesh.AddQuad(centre - half, centre + half, image.color, LowerLeft(region), UpperRight(region));
}

void BuildCircleMesh(const ImageGeometry& image, Vector4 region, int segments, float fillPercent, MeshBuilder& mesh) {
  const Vector2 size = image.unadjustedSize;
  const float radius = std::min(size.x, size.y) / 2;
  if (!(radius > 0) || segments <= 0) return;

  const Vector2 centre = image.rect.center();
  const Vector2 uvCentre = (LowerLeft(region) + UpperRight(region)) / 2.0f;
  mesh.AddVertex(centre, image.color, uvCentre);

  segments = std::min(segments, kMostRimVertices);
  // Rounded down: 25 segments at 0.5 give 12 rim points and so 11 triangles. A negative share
  // leaves only the centre point.
  const auto rim =
      static_cast<uint32_t>(std::clamp(TruncateToInt(static_cast<float>(segments) * fillPercent), 0, kMostRimVertices));
  const float step = 2 * kPi / static_cast<float>(segments);
  for (uint32_t index = 0; index < rim; ++index) {
    const float angle = step * static_cast<float>(index);
    const Vector2 spoke = Vector2(std::cos(angle), std::sin(angle)) * radius;
    mesh.AddVertex(centre + spoke, image.color, uvCentre + SizeOf(region) / size * spoke);
    // Vertex 0 is the centre, so the rim point of this round is index + 1 and the one before it is
    // index.
    if (index > 0) mesh.AddTriangle(index, 0, index + 1);
  }
  if (fillPercent == 1) mesh.AddTriangle(rim, 0, 1);
}

}  // namespace orbis
