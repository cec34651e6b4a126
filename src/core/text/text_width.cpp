/*
 * Asks the font for all characters before reading their glyphs, and sums the widths unrounded, so
 * that rounding happens once, on the total.
 */
#include "core/text/text_width.h"

#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "engine/canvas/text/characters.h"
#include "engine/canvas/text/text.h"

namespace orbis {

int InkWidth(const Text& text) {
  Font& font = *text.font();
  font.RequestCharactersInTexture(text.text(), font.fontSize, text.fontStyle());
  double width = 0;
  for (const char32_t character : DecodeUtf8(text.text())) width += font.GetGlyph(character).bounds.width;
  return RoundToInt(width);
}

}  // namespace orbis
