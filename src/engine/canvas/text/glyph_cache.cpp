/*
 * Finds the glyph for a character, pixel size and style, drawing it into the atlas on first
 * request and then answering from a map. Faces are tried in order, and a system font is opened
 * only when the faces before it lack the character. A full atlas starts again and empties the map,
 * so rectangles handed out earlier no longer hold and callers compare `generation()` around a
 * batch.
 */
#include "engine/canvas/text/glyph_cache.h"

#include "engine/base/error.h"

namespace orbis {
namespace {

constexpr const char* kSystemFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
constexpr float kBlanksInTab = 4;
constexpr int kFirstAtlasSize = 512;
constexpr int kLastAtlasSize = 4096;
/// Larger glyphs are magnified, so that one chat line cannot fill the atlas.
constexpr int kLargestDrawnSize = 192;

}  // namespace

GlyphCache::GlyphCache(std::unique_ptr<Typeface> typeface) {
  if (typeface) {
    m_Faces.push_back(std::move(typeface));
  } else if (!OpenNextFallback()) {
    throw Error("no font is installed: {} is missing", kSystemFonts[0]);
  }
  m_Atlas.Reset(kFirstAtlasSize);
}

bool GlyphCache::OpenNextFallback() {
  while (m_FallbacksTried < std::size(kSystemFonts)) {
    // The count moves on before the file is checked, so no path is tried twice.
    const Path path = kSystemFonts[m_FallbacksTried++];
    if (!std::filesystem::exists(path)) continue;
    m_Faces.push_back(Typeface::FromFile(path));
    return true;
  }
  return false;
}

Typeface& GlyphCache::FaceFor(char32_t character) {
  // At the end of the list a successful open adds one face, which makes `index` valid again.
  for (size_t index = 0; index < m_Faces.size() || OpenNextFallback(); ++index) {
    if (m_Faces[index]->Has(character)) return *m_Faces[index];
  }
  return *m_Faces.front();
}

Glyph GlyphCache::Get(char32_t character, int pixelSize, FontStyle style) {
  if (character == U'\t') return {{}, {}, Get(U' ', pixelSize, style).advance * kBlanksInTab};
  if (character < U' ') return {};
  if (pixelSize > kLargestDrawnSize) {
    // At 288 pixels the glyph is drawn at 192 and its bounds and advance grow by 1.5.
    const Glyph drawn = Get(character, kLargestDrawnSize, style);
    const float scale = static_cast<float>(pixelSize) / kLargestDrawnSize;
    return {Rect::FromMinMax(drawn.bounds.min() * scale, drawn.bounds.max() * scale), drawn.uv,
            std::round(drawn.advance * scale)};
  }
  pixelSize = std::max(pixelSize, 1);
  const uint64_t key = uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize) << 8 | static_cast<uint64_t>(style);
  if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) return known->second;

  const Glyph glyph = Draw(character, pixelSize, style);
  // Stored only after `Draw`, which may clear the map.
  m_Glyphs.emplace(key, glyph);
  return glyph;
}

Glyph GlyphCache::Draw(char32_t character, int pixelSize, FontStyle style) {
  const GlyphBitmap bitmap = FaceFor(character).Rasterize(character, pixelSize, style);
  const auto advance = static_cast<float>(bitmap.advance);
  if (bitmap.coverage.empty()) return {{}, {}, advance};

  std::optional<Rect> uv = m_Atlas.Add(bitmap);
  if (!uv) {
    m_Atlas.Reset(std::min(m_Atlas.size() * 2, kLastAtlasSize));
    m_Glyphs.clear();
    ++m_Generation;
    uv = m_Atlas.Add(bitmap);
  }
  // A bitmap that does not fit even the restarted atlas keeps its bounds and advance but gets an
  // empty `uv`.
  return {Rect::FromMinMax(Vector2(bitmap.offset), Vector2(bitmap.offset + bitmap.size)), uv.value_or(Rect{}), advance};
}

}  // namespace orbis
