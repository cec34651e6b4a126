/*
 * Packs glyphs from left to right on shelves stacked by rising y, and tracks the span of rows that
 * changed. When nothing fits, the atlas stays as it was until its owner calls Reset.
 */
#include "engine/canvas/text/glyph_atlas.h"

namespace orbis {
namespace {

/// Clear pixels around each glyph keep filtering from reaching its neighbours.
constexpr int kGap = 2;
/// Glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

void GlyphAtlas::Reset(int size) {
  m_Size = size;
  m_Pixels.assign(static_cast<size_t>(size) * size, 0);
  m_Shelves.clear();
  // Marks every row, so that the old contents get overwritten in copies too.
  m_Changed = {0, size};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(Vector2Int size) {
  // Rounds up to a multiple of 8 with the gap included: height 13 gives 16, height 15 gives 24.
  const int height = (size.y + kGap + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : m_Shelves) {
    if (shelf.height == height && shelf.next.x + size.x + kGap <= m_Size) return &shelf;
  }
  const int bottom = m_Shelves.empty() ? kGap : m_Shelves.back().next.y + m_Shelves.back().height;
  if (bottom + height > m_Size || size.x + 2 * kGap > m_Size) return nullptr;
  // The pointer holds only until the next shelf is added, which may move them all.
  return &m_Shelves.emplace_back(Shelf{{kGap, bottom}, height});
}

std::optional<Rect> GlyphAtlas::Add(const GlyphBitmap& glyph) {
  Shelf* shelf = FindShelf(glyph.size);
  if (!shelf) return std::nullopt;
  const Vector2Int corner = shelf->next;
  shelf->next.x += glyph.size.x + kGap;

  for (ptrdiff_t row = 0; row < glyph.size.y; ++row) {
    std::copy_n(glyph.coverage.begin() + row * glyph.size.x, glyph.size.x,
                m_Pixels.begin() + (corner.y + row) * m_Size + corner.x);
  }
  // A `last` of 0 means no changes yet; a plain minimum would then stick at row 0.
  m_Changed.first = m_Changed.last == 0 ? corner.y : std::min(m_Changed.first, corner.y);
  m_Changed.last = std::max(m_Changed.last, corner.y + glyph.size.y);

  const auto side = static_cast<float>(m_Size);
  return Rect::FromMinMax(Vector2(corner) / side, Vector2(corner + glyph.size) / side);
}

}  // namespace orbis
