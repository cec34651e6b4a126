#pragma once

#include <memory>
#include <unordered_map>

#include "engine/canvas/text/glyph_atlas.h"

namespace orbis {

/// One character at one size, in pixels.
struct Glyph {
  /// The ink, from the pen on the baseline.
  Rect bounds;
  Rect uv;
  float advance = 0;
};

/// Draws characters into an atlas when they are first asked for, from a typeface or else from the system's fonts.
class GlyphCache {
 public:
  /// How often it is worth asking again for a set of glyphs, when the atlas keeps starting again on the way.
  static constexpr int kAttempts = 4;

  /// Without a typeface, the system's fonts serve for everything; throws if there are none.
  explicit GlyphCache(std::unique_ptr<Typeface> typeface = nullptr);

  float ascent() const { return m_Faces.front()->ascent(); }
  float descent() const { return m_Faces.front()->descent(); }
  GlyphAtlas& atlas() { return m_Atlas; }
  /// Rises whenever a full atlas starts again, which voids all texture coordinates given out before.
  int generation() const { return m_Generation; }

  bool Has(char32_t character) { return FaceFor(character).Has(character); }
  Glyph Get(char32_t character, int pixelSize, FontStyle style);

 private:
  bool OpenNextFallback();
  Typeface& FaceFor(char32_t character);
  Glyph Draw(char32_t character, int pixelSize, FontStyle style);

  std::vector<std::unique_ptr<Typeface>> m_Faces;
  size_t m_FallbacksTried = 0;
  GlyphAtlas m_Atlas;
  std::unordered_map<uint64_t, Glyph> m_Glyphs;
  int m_Generation = 0;
};

}  // namespace orbis
