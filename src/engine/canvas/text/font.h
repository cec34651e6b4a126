#pragma once

#include "engine/canvas/text/glyph_cache.h"
#include "engine/render/texture.h"

namespace orbis {

/// A typeface and the texture of the characters that have been asked of it. What the typeface lacks comes from the
/// system's fonts, which cover Chinese.
class Font : public Asset {
 public:
  static void Describe(TypeBuilder<Font>& type);
  /// The system's fonts alone; every new text starts with it.
  static Ref<Font> Default();

  explicit Font(std::unique_ptr<Typeface> typeface = nullptr);
  ~Font() override;

  GlyphCache& glyphs();
  /// White, with the glyphs in its alpha.
  const Ref<Texture>& texture();
  bool HasCharacter(char32_t character) { return glyphs().Has(character); }
  /// Draws the character into the texture if it is not there. A size of 0 is the font's own.
  Glyph GetGlyph(char32_t character, int size = 0, FontStyle style = FontStyle::Normal);
  void RequestCharactersInTexture(std::string_view text, int size = 0, FontStyle style = FontStyle::Normal);

  /// Copies new glyphs to the texture; true if it has started anew since the last call, voiding all meshes made of it.
  bool Upload();

  /// For texts that name no size.
  int fontSize = 16;

 private:
  std::unique_ptr<Typeface> m_Typeface;
  std::unique_ptr<GlyphCache> m_Glyphs;
  Ref<Texture> m_Texture;
  int m_UploadedGeneration = 0;
};

}  // namespace orbis
