/*
 * Works out a fort's borders as lines one tile long, kept by side and relative to its Position.
 * GenerateOriginLines lays the full square, GenerateSelfLines cuts it back where the given forts
 * lie and takes over their edges there, and GenerateMergedLines copies the result without the
 * edges shared with forts of the same LID. They must run in that order, each for all forts before
 * the next, because they read the other forts' m_Self. GetMesh and GetCorner draw either border.
 */
#include "map/forts/fort.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "map/forts/border_mesh.h"
#include "map/forts/fort_manager.h"

namespace orbis {
namespace {

/// Comparing two borders costs the square of the radius.
constexpr int kLargestRadius = 1000;

constexpr std::array kFacing{Fort::kDown, Fort::kUp, Fort::kLeft, Fort::kRight};

}  // namespace

void Fort::Describe(TypeBuilder<Fort>& type) {
  type.Constructor<>()
      .Property("RID", &Fort::RID)
      .Property("LID", &Fort::LID)
      .Property("Index", &Fort::Index)
      .Property("Position", &Fort::Position)
      .Property("Range", &Fort::Range)
      .Method("GetMesh", &Fort::GetMesh)
      .Method("GetCorner", &Fort::GetCorner);
}

void Fort::GenerateOriginLines(int radius, int tileLength) {
  if (radius < 0 || radius > kLargestRadius) throw Error("a fort cannot have a radius of {} tiles", radius);
  m_TileLength = tileLength;
  const auto tile = static_cast<float>(tileLength);
  // The fort stands in the middle of a tile, so its square reaches half a tile further to the west and the north.
  const float farther = (static_cast<float>(radius) + 0.5f) * tile;
  // With a radius of 2 and tiles of 1 these are 2.5 and 1.5, so an edge is 4 tiles long, twice the
  // radius.
  const float nearer = farther - tile;
  m_Range = Rect::FromMinMax({Position.x - farther, Position.z - nearer}, {Position.x + nearer, Position.z + farther});

  for (Lines& lines : m_Self) {
    lines.clear();
    lines.reserve(2 * radius);
  }
  for (int step = 0; step < 2 * radius; ++step) {
    const float z = static_cast<float>(step <= radius ? step : radius - step) * tile;
    const float north = z + tile / 2;
    const float south = z - tile / 2;
    // Opposite edges run the same way, west to east or north to south. Has compares Start with
    // Start and End with End, so without this one fort's right edge would never match another's
    // left edge.
    m_Self[kUp].push_back({{-north, 0, farther}, {-south, 0, farther}});
    m_Self[kDown].push_back({{-north, 0, -nearer}, {-south, 0, -nearer}});
    m_Self[kRight].push_back({{nearer, 0, north}, {nearer, 0, south}});
    m_Self[kLeft].push_back({{-farther, 0, north}, {-farther, 0, south}});
  }
}

void Fort::GenerateSelfLines(std::span<Fort* const> otherForts) {
  const Border starting = m_Self;
  for (const Fort* other : otherForts) {
    for (Lines& lines : m_Self)
      std::erase_if(lines, [&](const Line& line) { return other->IsLineInRange(*this, line); });
  }
  for (auto other = otherForts.rbegin(); other != otherForts.rend(); ++other) {
    for (const Side side : {kRight, kLeft, kUp, kDown}) {
      // Their right edge bounds what is left of this territory on its left, and so on.
      Lines& own = m_Self[kFacing[side]];
      Lines taken;
      for (Line& line : (*other)->m_Self[side]) {
        // Passes over lines that were taken before, that lie outside this range or that are here
        // already. A line on the same side of the uncut square is left out too, since nothing of
        // this fort lies beyond it.
        if (line.Used || !IsInRectNotInLines(own, **other, line) || Has(starting[side], **other, line)) continue;
        // Written into the other fort's own list, so that no later fort takes the same line from
        // it.
        line.Used = true;
        taken.push_back(line);
      }
      taken = ConvertLines(**other, std::move(taken));
      own.insert(own.end(), taken.begin(), taken.end());
    }
  }
}

void Fort::GenerateMergedLines(std::span<Fort* const> otherForts) {
  m_Merged = m_Self;
  for (const Fort* other : otherForts) {
    // Forts without an LID do not merge, even with each other.
    if (!LID || other->LID != LID) continue;
    for (Lines& lines : m_Merged) {
      std::erase_if(lines, [&](const Line& line) {
        // GenerateSelfLines has put a shared edge into both forts' m_Self, so each of the two
        // finds it at the other and drops it.
        return std::any_of(other->m_Self.begin(), other->m_Self.end(),
                           [&](const Lines& theirs) { return other->Has(theirs, *this, line); });
      });
    }
  }
}

bool Fort::IsLineInRange(const Fort& otherFort, const Line& otherLine) const {
  const auto inside = [&](const Vector3& relative) {
    const Vector3 point = otherFort.Position + relative;
    // The y of the Rect holds the world's z. Points on the rim count as inside, which lets forts
    // that only touch share an edge.
    return point.x >= m_Range.x && point.x <= m_Range.xMax() && point.z >= m_Range.y && point.z <= m_Range.yMax();
  };
  return inside(otherLine.Start) && inside(otherLine.End);
}

bool Fort::IsInLines(const Lines& ownLines, const Fort& otherFort, const Line& otherLine) const {
  return IsLineInRange(otherFort, otherLine) && Has(ownLines, otherFort, otherLine);
}

bool Fort::IsInRectNotInLines(const Lines& ownLines, const Fort& otherFort, const Line& otherLine) const {
  return IsLineInRange(otherFort, otherLine) && !Has(ownLines, otherFort, otherLine);
}

Fort::Lines Fort::ConvertLines(const Fort& otherFort, Lines otherLines) const {
  for (Line& line : otherLines) {
    // The line keeps its place in the world: with the other fort at x = 10 and this one at 6, -2.5
    // becomes 10 - 2.5 - 6 = 1.5. It is marked as used, so a later fort cannot take it from here.
    line = {otherFort.Position + line.Start - Position, otherFort.Position + line.End - Position, true};
  }
  return otherLines;
}

Ref<Mesh> Fort::GetMesh(Vector3 offset, bool merged) const {
  return Mesh::Create(BuildEdgeBand(merged ? m_Merged : m_Self, MeshTileLength(), merged ? Vector3() : offset));
}

Ref<Mesh> Fort::GetCorner(Vector3 offset, bool merged) const {
  return Mesh::Create(BuildCornerSquares(merged ? m_Merged : m_Self, MeshTileLength(), merged ? Vector3() : offset));
}

int Fort::MeshTileLength() const {
  // While there is a manager, its TileLength goes before the one given to GenerateOriginLines.
  const Ref<FortManager> manager = FortManager::Instance();
  return manager ? manager->TileLength : m_TileLength;
}

bool Fort::Has(const Lines& ownLines, const Fort& otherFort, const Line& otherLine) const {
  // Lines are relative to their own fort, so they can only be compared in world coordinates.
  const Vector3 start = otherFort.Position + otherLine.Start;
  const Vector3 end = otherFort.Position + otherLine.End;
  return std::any_of(ownLines.begin(), ownLines.end(), [&](const Line& line) {
    return SamePoint(Position + line.Start, start) && SamePoint(Position + line.End, end);
  });
}

}  // namespace orbis
