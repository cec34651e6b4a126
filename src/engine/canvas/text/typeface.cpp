/*
 * Opens scalable fonts through FreeType and turns characters into coverage bitmaps. FromBytes and
 * FromFile each start a library for the new object, open the first face and pass the result
 * through CheckOpened before anyone gets the Typeface. Rasterize works in the face's one glyph
 * slot and changes its current pixel size, so calls on the same object must not overlap.
 */
#include "engine/canvas/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/base/error.h"

namespace orbis {
namespace {

/// FreeType counts lengths in 64ths of a pixel.
constexpr int kSubpixels = 64;
// Bold widens by 1/24 of the size: at 48 pixels, 48 * 64 / 24 = 128 subpixels, or 2 pixels.
constexpr int kBoldStrokesPerEm = 24;
// In 16.16 fixed point, 0x3600 / 0x10000 shifts each point right by about 0.21 of its height above
// the baseline.
constexpr FT_Matrix kItalicSlant{0x10000, 0x3600, 0, 0x10000};

}  // namespace

void Typeface::Closer::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

Typeface::Typeface() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw Error("FreeType could not start");
  m_Library.reset(library);
}

std::unique_ptr<Typeface> Typeface::FromBytes(std::string bytes) {
  std::unique_ptr<Typeface> face(new Typeface);
  // FreeType reads this memory while the face is open and does not copy it, so the bytes must be
  // in the object before the face is made.
  face->m_Bytes = std::move(bytes);
  face->CheckOpened(FT_New_Memory_Face(face->m_Library.get(), reinterpret_cast<const FT_Byte*>(face->m_Bytes.data()),
                                       static_cast<FT_Long>(face->m_Bytes.size()), 0, &face->m_Face),
                    "the data");
  return face;
}

std::unique_ptr<Typeface> Typeface::FromFile(const Path& path) {
  std::unique_ptr<Typeface> face(new Typeface);
  face->CheckOpened(FT_New_Face(face->m_Library.get(), path.c_str(), 0, &face->m_Face), path.string());
  return face;
}

void Typeface::CheckOpened(int error, std::string_view source) const {
  // The error is tested first because m_Face is still null after a failed opening.
  if (error != 0 || !FT_IS_SCALABLE(m_Face) || m_Face->units_per_EM == 0) throw Error("{} is no scalable font", source);
}

float Typeface::ascent() const { return static_cast<float>(m_Face->ascender) / m_Face->units_per_EM; }

float Typeface::descent() const { return static_cast<float>(-m_Face->descender) / m_Face->units_per_EM; }

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(m_Face, character) != 0; }

GlyphBitmap Typeface::Rasterize(char32_t character, int pixelSize, FontStyle style) {
  if (m_Face->size->metrics.y_ppem != pixelSize && FT_Set_Pixel_Sizes(m_Face, 0, pixelSize) != 0) return {};
  // Embedded bitmaps are refused, since the bold and italic steps below work on an outline.
  if (FT_Load_Char(m_Face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};

  FT_GlyphSlot slot = m_Face->glyph;
  FT_Pos advance = slot->advance.x;
  if (HasStyle(style, FontStyle::Bold)) {
    const FT_Pos stroke = pixelSize * kSubpixels / kBoldStrokesPerEm;
    FT_Outline_EmboldenXY(&slot->outline, stroke, stroke / 2);
    // Characters that do not move the pen, such as combining marks, must still not move it in
    // bold.
    if (advance != 0) advance += stroke;
  }
  if (HasStyle(style, FontStyle::Italic)) FT_Outline_Transform(&slot->outline, &kItalicSlant);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

  const FT_Bitmap& bitmap = slot->bitmap;
  GlyphBitmap glyph;
  glyph.size = Vector2Int(bitmap.width, bitmap.rows);
  // bitmap_top counts up from the baseline to the top: with 10 and 12 rows the lower edge lies at
  // -2.
  glyph.offset = {slot->bitmap_left, slot->bitmap_top - glyph.size.y};
  glyph.advance = static_cast<int>((advance + kSubpixels / 2) / kSubpixels);
  // The rendered bitmap starts with its top row, so rows are read from the last one back. The
  // pitch can exceed the width, so only size.x bytes of each are copied.
  for (int row = glyph.size.y - 1; row >= 0; --row) {
    const uint8_t* start = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    glyph.coverage.insert(glyph.coverage.end(), start, start + glyph.size.x);
  }
  return glyph;
}

}  // namespace orbis
