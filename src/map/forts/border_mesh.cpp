#include "map/forts/border_mesh.h"

namespace orbis {
namespace {

using Line = Fort::Line;
using LineEnd = Vector3 Line::*;

/// A vertex of a line's square: its end, or else so many tiles east and north of its start.
struct Vertex {
  bool atEnd;
  float east, north;
  float u, v;
};

/// A line is at an outer corner when this end of it is that end of a line on the other side.
struct Corner {
  LineEnd own;
  Fort::Side side;
  LineEnd other;
};

struct SideRule {
  std::array<Vertex, 4> square;
  /// For the up and down sides, the east corner and then the west one.
  std::array<Corner, 2> corners;
};

constexpr Vertex kAtStart{false, 0, 0, 0, 1};
constexpr Vertex kAtEnd{true, 0, 0, 1, 1};

/// By `Fort::Side`.
constexpr SideRule kRules[] = {
    {{{kAtEnd, {false, 1, -1, 1, 0}, {false, 0, -1, 0, 0}, kAtStart}},
     {{{&Line::End, Fort::kRight, &Line::Start}, {&Line::Start, Fort::kLeft, &Line::Start}}}},
    {{{{false, 1, 1, 1, 0}, kAtEnd, kAtStart, {false, 0, 1, 0, 0}}},
     {{{&Line::End, Fort::kRight, &Line::End}, {&Line::Start, Fort::kLeft, &Line::End}}}},
    {{{kAtEnd, {false, -1, -1, 1, 0}, {false, -1, 0, 0, 0}, kAtStart}},
     {{{&Line::Start, Fort::kUp, &Line::End}, {&Line::End, Fort::kDown, &Line::End}}}},
    {{{{false, 1, 0, 0, 0}, {false, 1, -1, 1, 0}, kAtEnd, kAtStart}},
     {{{&Line::Start, Fort::kUp, &Line::Start}, {&Line::End, Fort::kDown, &Line::Start}}}},
};

bool IsAt(const Corner& corner, const Line& line, const Fort::Border& border) {
  return std::any_of(border[corner.side].begin(), border[corner.side].end(),
                     [&](const Line& other) { return SamePoint(line.*corner.own, other.*corner.other); });
}

MeshData BuildSquares(const Fort::Border& border, int tileLength, Vector3 offset, bool corners) {
  MeshData mesh;
  // A corner's square comes from its up or down line alone.
  for (int side = Fort::kUp; side <= (corners ? Fort::kDown : Fort::kLeft); ++side) {
    const SideRule& rule = kRules[side];
    for (const Line& line : border[side]) {
      const bool atFirst = IsAt(rule.corners[0], line, border);
      if ((atFirst || IsAt(rule.corners[1], line, border)) != corners) continue;
      // One picture serves all corners, so the western ones show it mirrored.
      const bool mirrored = corners && !atFirst;
      mesh.AddQuadTriangles(static_cast<uint32_t>(mesh.vertices.size()));
      for (const Vertex& vertex : rule.square) {
        const Vector3 inward = Vector3(vertex.east, 0, vertex.north) * static_cast<float>(tileLength);
        mesh.vertices.push_back((vertex.atEnd ? line.End : line.Start + inward) + offset);
        mesh.uv.emplace_back(mirrored ? 1 - vertex.u : vertex.u, vertex.v);
      }
    }
  }
  mesh.RecalculateNormals();
  return mesh;
}

}  // namespace

MeshData BuildEdgeBand(const Fort::Border& border, int tileLength, Vector3 offset) {
  return BuildSquares(border, tileLength, offset, false);
}

MeshData BuildCornerSquares(const Fort::Border& border, int tileLength, Vector3 offset) {
  return BuildSquares(border, tileLength, offset, true);
}

}  // namespace orbis
