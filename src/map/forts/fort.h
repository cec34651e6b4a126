#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/reflect/ref.h"

namespace orbis {

class Mesh;

/// A fort with its square territory and the borders worked out for it. East is +x and north, called up, is +z.
class Fort {
 public:
  /// One tile's length of border, relative to the fort's position; it runs west to east or north to south.
  struct Line {
    Vector3 Start;
    Vector3 End;
    /// A fort that gives way has taken it over in this pass, or this fort took it over itself.
    bool Used = false;
  };
  using Lines = std::vector<Line>;

  enum Side { kUp, kDown, kRight, kLeft };
  /// By `Side`.
  using Border = std::array<Lines, 4>;

  static void Describe(TypeBuilder<Fort>& type);

  /// The territory in world x and z.
  const Rect& Range() const { return m_Range; }
  const Border& selfLines() const { return m_Self; }
  const Border& mergedLines() const { return m_Merged; }

  /// Starts the own border afresh as the whole square, `radius` tiles to each side.
  void GenerateOriginLines(int radius, int tileLength);
  /// Cuts away what the forts that take precedence cover, and closes the gaps with pieces of their borders.
  void GenerateSelfLines(std::span<Fort* const> otherForts);
  /// The own border without the lines that a fort of the same alliance has too.
  void GenerateMergedLines(std::span<Fort* const> otherForts);

  bool IsLineInRange(const Fort& otherFort, const Line& otherLine) const;
  bool IsInLines(const Lines& ownLines, const Fort& otherFort, const Line& otherLine) const;
  bool IsInRectNotInLines(const Lines& ownLines, const Fort& otherFort, const Line& otherLine) const;
  /// The same lines relative to this fort, marked as used.
  Lines ConvertLines(const Fort& otherFort, Lines otherLines) const;

  // New meshes of the band inside the own border, moved by `offset`, or inside the merged one.
  Ref<Mesh> GetMesh(Vector3 offset, bool merged) const;
  Ref<Mesh> GetCorner(Vector3 offset, bool merged) const;

  std::optional<std::string> RID;
  /// The alliance; a fort without one merges with nothing.
  std::optional<std::string> LID;
  /// The territory gives way to every fort with a smaller one.
  int Index = 0;
  Vector3 Position;

 private:
  bool Has(const Lines& ownLines, const Fort& otherFort, const Line& otherLine) const;
  /// The manager's as it is now, which a script may have changed since the pass; the pass's without a manager.
  int MeshTileLength() const;

  Border m_Self;
  Border m_Merged;
  Rect m_Range;
  int m_TileLength = 0;
};

}  // namespace orbis
