/*
 * Joins a typeface, a glyph cache and a texture. Asking for a glyph creates the cache on demand
 * and draws into its atlas in memory; Upload later copies the changed rows to the texture. Between
 * the two, the texture lags behind the atlas.
 */
#include "engine/canvas/text/font.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text/characters.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

// White even where clear, because Upload writes nothing but alpha.
constexpr Color32 kNoInk{255, 255, 255, 0};

struct DefaultFont {
  Ref<Font> font;
};

}  // namespace

void Font::Describe(TypeBuilder<Font>& type) {
  type.Field("fontSize", &Font::fontSize)
      .Property("texture", &Font::texture)
      .StaticProperty("default", &Default)
      .Method("HasCharacters",
              [](Font& self, std::string_view text) {
                const std::u32string all = DecodeUtf8(text);
                // True for empty text.
                return std::all_of(all.begin(), all.end(), [&](char32_t each) { return self.HasCharacter(each); });
              })
      .Method("RequestCharactersInTexture", &Font::RequestCharactersInTexture)
      .Defaults(0, FontStyle::Normal);
}

Ref<Font> Font::Default() {
  Ref<Font>& font = Service<DefaultFont>().font;
  if (!font) {
    font = CreateAsset<Font>();
    font->SetName("Font");
  }
  return font;
}

Font::Font(std::unique_ptr<Typeface> typeface) : m_Typeface(std::move(typeface)) {}

Font::~Font() {
  // Matches the Add in `glyphs()`: a font that never needed its cache was not added.
  if (m_Glyphs) CanvasSystem::Get().Remove(*this);
}

GlyphCache& Font::glyphs() {
  if (!m_Glyphs) {
    // The cache takes over the typeface, so `m_Typeface` is null from here on.
    m_Glyphs = std::make_unique<GlyphCache>(std::move(m_Typeface));
    CanvasSystem::Get().Add(*this);
  }
  return *m_Glyphs;
}

const Ref<Texture>& Font::texture() {
  if (!m_Texture) m_Texture = Texture::Create(Picture::Filled(1, 1, kNoInk));
  return m_Texture;
}

Glyph Font::GetGlyph(char32_t character, int size, FontStyle style) {
  // Negative sizes count as unset too.
  return glyphs().Get(character, size > 0 ? size : fontSize, style);
}

void Font::RequestCharactersInTexture(std::string_view text, int size, FontStyle style) {
  for (const char32_t character : DecodeUtf8(text)) GetGlyph(character, size, style);
}

bool Font::Upload() {
  if (!alive()) return false;
  GlyphAtlas& atlas = glyphs().atlas();
  const GlyphAtlas::Rows rows = atlas.TakeChangedRows();
  if (rows.first == rows.last) return false;

  const int size = atlas.size();
  // The fresh picture is blank, but a reset atlas reports all its rows as changed, so the loop
  // below fills it completely.
  if (texture()->width() != size) m_Texture->SetPicture(Picture::Filled(size, size, kNoInk));
  Color32* const pixels = m_Texture->EditRows(rows.first, rows.last - rows.first).pixels.data();
  const uint8_t* const coverage = atlas.pixels().data();
  // Indices count from the atlas's first row: rows 8 to 16 at size 256 are pixels 2048 to 4095.
  for (int index = rows.first * size; index < rows.last * size; ++index) pixels[index].a = coverage[index];
  // The exchange records the new generation while comparing the old one.
  return std::exchange(m_UploadedGeneration, m_Glyphs->generation()) != m_Glyphs->generation();
}

}  // namespace orbis
