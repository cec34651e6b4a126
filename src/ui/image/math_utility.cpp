/*
 * Splits triangles along a line and adds the crossing points to the caller's point list. Both
 * public cuts rest on Split, which sorts a triangle's corners into a right and a left piece that
 * are then fanned back into triangles. Points are only appended, so indices held from before a cut
 * stay valid.
 */
#include "ui/image/math_utility.h"

#include <array>

namespace orbis {
namespace {

/// What is left of a triangle on one side of the line.
struct Piece {
  std::array<uint32_t, 5> corners{};
  size_t count = 0;

  void Add(uint32_t corner) { corners[count++] = corner; }

  void AppendFan(MathUtility::Triangles& triangles) const {
    for (size_t index = 1; index + 1 < count; ++index) {
      triangles.insert(triangles.end(), {corners[0], corners[index], corners[index + 1]});
    }
  }
};

struct Halves {
  Piece right;
  Piece left;
};

Halves Split(MathUtility::Points& uvs, const uint32_t* triangle, Vector2 point, float angle) {
  const Vector2 direction(std::cos(angle), std::sin(angle));
  std::array<float, 3> sides;
  for (int corner = 0; corner < 3; ++corner)
    sides[corner] = MathUtility::Cross(direction, uvs[triangle[corner]], point);

  Halves halves;
  for (int corner = 0; corner < 3; ++corner) {
    const int next = (corner + 1) % 3;
    // A corner exactly on the line goes to both pieces, which is why neither comparison is strict.
    if (sides[corner] <= 0) halves.right.Add(triangle[corner]);
    if (sides[corner] >= 0) halves.left.Add(triangle[corner]);
    if (!(sides[corner] * sides[next] < 0)) continue;

    halves.right.Add(static_cast<uint32_t>(uvs.size()));
    halves.left.Add(static_cast<uint32_t>(uvs.size()));
    // The share of the way to the next corner at which the edge meets the line: distances of -1
    // and 3 give -1 / -4 = 0.25.
    const float share = sides[corner] / (sides[corner] - sides[next]);
    uvs.push_back(LerpUnclamped(uvs[triangle[corner]], uvs[triangle[next]], share));
  }
  return halves;
}

}  // namespace

void MathUtility::NewLineCut(Points& uvs, Triangles& triangles, Vector2 linePoint, float angle) {
  // Taken before the loop, so that appended pieces, which already lie on one side, are not visited
  // again.
  const size_t count = triangles.size();
  for (size_t first = 0; first + 2 < count; first += 3) {
    const size_t pointsBefore = uvs.size();
    auto [inPlace, appended] = Split(uvs, &triangles[first], linePoint, angle);
    if (uvs.size() == pointsBefore) continue;

    // A cut triangle leaves pieces of three and four corners, or of three and three if the line
    // runs through a corner. The one with three must go in place, as it fills exactly the old
    // three indices.
    if (appended.count < inPlace.count) std::swap(inPlace, appended);
    std::copy_n(inPlace.corners.begin(), 3, &triangles[first]);
    appended.AppendFan(triangles);
  }
}

MathUtility::Triangles MathUtility::LineCut(Points& uvs, const Triangles& triangles, Vector2 start, float angle,
                                            const std::function<bool(Vector2)>& predict) {
  Triangles pieces;
  for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
    const Halves halves = Split(uvs, &triangles[first], start, angle);
    // A piece with fewer than three corners adds nothing, so a triangle that merely touches the
    // line comes out once.
    halves.right.AppendFan(pieces);
    halves.left.AppendFan(pieces);
  }
  if (!predict) return pieces;

  Triangles kept;
  for (auto piece = pieces.begin(); piece != pieces.end(); piece += 3) {
    if (predict((uvs[piece[0]] + uvs[piece[1]] + uvs[piece[2]]) / 3.0f)) kept.insert(kept.end(), piece, piece + 3);
  }
  return kept;
}

}  // namespace orbis
