#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/canvas/text/typeface.h"

namespace orbis {

/// A square of coverage values that glyphs are packed into, row by row. The corner at (0, 0) stays clear, so a quad
/// with those texture coordinates shows nothing.
class GlyphAtlas {
 public:
  /// Rows of pixels, `first` up to but without `last`.
  struct Rows {
    int first = 0;
    int last = 0;
  };

  /// Starts again, empty, with sides of `size` pixels.
  void Reset(int size);
  /// The texture coordinates of the glyph, or nothing when there is no room.
  std::optional<Rect> Add(const GlyphBitmap& glyph);

  int size() const { return m_Size; }
  const std::vector<uint8_t>& pixels() const { return m_Pixels; }
  /// The rows written since the last call.
  Rows TakeChangedRows() { return std::exchange(m_Changed, {}); }

 private:
  struct Shelf {
    Vector2Int next;
    int height;
  };

  Shelf* FindShelf(Vector2Int size);

  int m_Size = 0;
  std::vector<uint8_t> m_Pixels;
  std::vector<Shelf> m_Shelves;
  Rows m_Changed;
};

}  // namespace orbis
