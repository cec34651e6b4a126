/*
 * Builds the mesh of a partly filled image. A straight fill is one narrower or lower quad; a
 * radial fill splits the image into one, two or four quads, and RadialCut trims each around the
 * corner where the fill turns. Positions and texture coordinates are cut by the same shares, so
 * the picture is uncovered and not squeezed. Quad corners count clockwise from the lower left: 0
 * lower left, 1 upper left, 2 upper right, 3 lower right.
 */
#include "engine/canvas/image/image_mesh.h"

namespace orbis {
namespace {

// Fills below this draw nothing, and RadialCut takes one that is this close to 1 as full.
constexpr float kLeastFill = 0.001f;

/// Makes quads of parts of the image, which are given as shares of its width and height.
struct QuadSource {
  Vector4 drawn;
  Vector4 uv;
  Color32 color;

  UIQuad Part(Vector2 from, Vector2 to) const {
    const auto at = [](Vector4 sides, Vector2 share) { return glm::mix(LowerLeft(sides), UpperRight(sides), share); };
    return MakeQuad(at(drawn, from), at(drawn, to), color, at(uv, from), at(uv, to));
  }
};

void AddCut(UIQuad quad, float amount, bool clockwise, int corner, MeshBuilder& mesh) {
  // Callers pass amounts below 0 for parts not reached yet and above 1 for parts already passed;
  // the clamp turns these into nothing and a whole quad.
  if (RadialCut(quad, Clamp01(amount), clockwise, corner)) mesh.AddQuad(quad);
}

void AddStraightFill(const QuadSource& source, const ImageFill& fill, MeshBuilder& mesh) {
  const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
  Vector2 from(0);
  Vector2 to(1);
  // With a horizontal fill of 0.25, origin 1 keeps the shares 0.75 to 1, the right quarter; any
  // other origin keeps 0 to 0.25.
  if (fill.origin == 1) {
    from[axis] = 1 - fill.amount;
  } else {
    to[axis] = fill.amount;
  }
  mesh.AddQuad(source.Part(from, to));
}

void AddHalves(const QuadSource& source, const ImageFill& fill, MeshBuilder& mesh) {
  // The fill turns around the middle of one edge: 0 is the bottom, 1 the left, 2 the top and 3 the
  // right. Origins 0 and 2 split the image into left and right halves, 1 and 3 into top and
  // bottom.
  const int origin = fill.origin & 3;
  const int axis = origin % 2;
  for (int side = 0; side < 2; ++side) {
    const bool isLeftOrTop = side == (origin > 1 ? 1 : 0);
    Vector2 from(0);
    Vector2 to(1);
    (isLeftOrTop == (axis == 0) ? to : from)[axis] = 0.5f;
    // The half that fills first has none before it. Clockwise at 0.75, side 0 gets 1.5 and is
    // whole, and side 1 gets 0.5.
    const auto halvesBefore = static_cast<float>(fill.clockwise ? side : 1 - side);
    AddCut(source.Part(from, to), fill.amount * 2 - halvesBefore, fill.clockwise, (side + origin + 3) % 4, mesh);
  }
}

void AddQuarters(const QuadSource& source, const ImageFill& fill, MeshBuilder& mesh) {
  constexpr std::array<Vector2, 4> kQuarters{{{0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}}};
  for (int corner = 0; corner < 4; ++corner) {
    const int place = (corner + (fill.origin & 3)) % 4;
    // Clockwise from origin 0 at 0.6, the four quarters get 2.4, 1.4, 0.4 and -0.6: two whole, one
    // cut and one left out. Each is cut at the corner that touches the image's centre, which is
    // the one opposite its own number.
    const auto quartersBefore = static_cast<float>(fill.clockwise ? place : 3 - place);
    AddCut(source.Part(kQuarters[corner], kQuarters[corner] + 0.5f), fill.amount * 4 - quartersBefore, fill.clockwise,
           (corner + 2) % 4, mesh);
  }
}

}  // namespace

bool RadialCut(UIQuad& quad, float fill, bool invert, int corner) {
  // Written as a negation so that NaN is turned away too.
  if (!(fill >= kLeastFill)) return false;
  const bool odd = (corner & 1) != 0;
  // Neighbouring corners are mirror images of each other, so the same turning direction needs the
  // opposite cut at odd ones.
  if (odd) invert = !invert;
  if (!invert && fill > 1 - kLeastFill) return true;

  // Where the cutting ray leaves the quad, as shares of the way from the corner to the opposite one.
  const float angle = (invert ? 1 - Clamp01(fill) : Clamp01(fill)) * kPi / 2;
  Vector2 exit(std::cos(angle), std::sin(angle));
  // Dividing by the larger part puts the exit on the quad's edge. A quarter fill without inversion
  // is 22.5 degrees and gives about (1, 0.41); a half fill gives (1, 1), the opposite corner.
  exit /= std::max(exit.x, exit.y);

  // Both are copies, because the opposite corner in the quad may itself be moved below.
  const UIVertex near = quad[corner & 3];
  const UIVertex far = quad[(corner + 2) & 3];
  const auto moveToExit = [&](UIVertex& vertex, int axis) {
    vertex.position[axis] = LerpUnclamped(near.position[axis], far.position[axis], exit[axis]);
    vertex.uv0[axis] = LerpUnclamped(near.uv0[axis], far.uv0[axis], exit[axis]);
  };
  // The neighbour on the side that is cut away lands on the exit. Once the ray has passed the opposite corner, that
  // corner follows it, and both slide along the other edge.
  UIVertex& neighbour = quad[(corner + (odd == invert ? 1 : 3)) & 3];
  const int axis = invert ? 1 : 0;
  moveToExit(neighbour, axis);
  if (exit[axis] > exit[1 - axis]) {
    moveToExit(neighbour, 1 - axis);
    moveToExit(quad[(corner + 2) & 3], 1 - axis);
  }
  return true;
}

void BuildFilledMesh(const ImageGeometry& image, const ImageFill& fill, bool preserveAspect, MeshBuilder& mesh) {
  if (!(fill.amount >= kLeastFill)) return;
  const QuadSource source{GetDrawingDimensions(image, preserveAspect), image.outerUv, image.color};
  const UIQuad whole = source.Part(Vector2(0), Vector2(1));
  // A full image needs no cutting, and takes one quad whatever the method.
  if (fill.amount >= 1) return mesh.AddQuad(whole);

  switch (fill.method) {
    case FillMethod::Radial90:
      return AddCut(whole, fill.amount, fill.clockwise, fill.origin & 3, mesh);
    case FillMethod::Radial180:
      return AddHalves(source, fill, mesh);
    case FillMethod::Radial360:
      return AddQuarters(source, fill, mesh);
    default:
      return AddStraightFill(source, fill, mesh);
  }
}

}  // namespace orbis
