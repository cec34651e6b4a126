/*
 * Sets text in lines and makes its quads. `Measure` decodes the text, styles it, fetches glyphs
 * and splits it into lines, which is enough for the preferred sizes; `Populate` goes on to place
 * the lines and emit vertices. Characters, styles and cells run in parallel, one entry for each
 * character, markup included. Every run overwrites this state, and the caret queries read it, so
 * they need a `Populate` before them. Upwards is positive, so tops fall from line to line.
 */
#include "engine/canvas/text/text_generator.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

#include "engine/canvas/text/characters.h"

namespace orbis {
namespace {

using Role = CharacterStyle::Role;

// Stands for a quad in the text given to the line breaker, in place of the "<" that the quad's
// role sits on.
constexpr char32_t kObjectCharacter = 0xFFFC;

bool IsRegionalIndicator(char32_t character) { return character >= 0x1F1E6 && character <= 0x1F1FF; }

/// What the line breaker is given for a character. It reads U+FFFF as the end of its text, so that one goes as another
/// noncharacter, which breaks alike; and it aborts on the letters of flags, which go as an ideograph, as other emoji
/// are, the two letters of each flag being kept together afterwards.
char32_t ForBreaker(char32_t character) {
  if (character == 0xFFFF) return 0xFFFE;
  if (IsRegionalIndicator(character)) return U'一';
  return character;
}
/// What a quad shows until a picture takes its place.
constexpr char32_t kEmptyBox = 0x25A1;
/// Lets a text fit a rectangle that was given its preferred size, whatever the rounding on the way.
constexpr float kSlack = 0.05f;
constexpr int kLargestPixelSize = 4096;

// Control characters count as blank, and so does the ideographic space.
bool IsBlank(char32_t character) { return character <= U' ' || character == 0x3000; }

// A size of 0 still gives 1 pixel, and 1000 at scale 5 is held to 4096.
int PixelSize(float size, float scale) { return std::clamp(RoundToInt(size * scale), 1, kLargestPixelSize); }

}  // namespace

void TextGenerator::Measure(std::string_view text, GlyphCache& glyphs, const TextGenerationSettings& settings) {
  m_Characters = DecodeUtf8(text);
  const CharacterStyle plain{Role::Glyph, Color32::From(settings.color), settings.fontStyle,
                             static_cast<float>(settings.fontSize)};
  if (settings.richText) {
    ParseRichText(m_Characters, plain, m_Styles);
  } else {
    m_Styles.assign(m_Characters.size(), plain);
  }

  // If the atlas starts again midway, the cells filled before hold void texture coordinates, so
  // the whole set is fetched again. After the last attempt the result is taken as it is.
  for (int attempt = 0; attempt < GlyphCache::kAttempts; ++attempt) {
    const int generation = glyphs.generation();
    FindGlyphs(glyphs, settings.scaleFactor);
    if (glyphs.generation() == generation) break;
  }

  const float width = settings.extents.x * settings.scaleFactor;
  float total = 0;
  for (const Cell& cell : m_Cells) total += cell.glyph.advance;
  // The total runs over all lines together, so a text that passes this test may still need no
  // wrapping. Break places are looked up only then.
  const bool wraps = settings.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0 && total > width + kSlack;
  if (wraps) FindBreaks();

  const auto size = static_cast<float>(PixelSize(plain.size, settings.scaleFactor));
  const Cell plainCell{{}, glyphs.ascent() * size, glyphs.descent() * size};
  const int count = static_cast<int>(m_Cells.size());
  m_Lines.clear();
  // `FindLineEnd` takes at least one character, so this loop ends.
  for (int begin = 0; begin < count; begin = m_Lines.back().end) {
    AddLine(begin, FindLineEnd(begin, wraps ? width + kSlack : kInfinity), plainCell, settings.lineSpacing);
  }
  if (count == 0 || IsLineFeed(count - 1)) AddLine(count, count, plainCell, settings.lineSpacing);
}

void TextGenerator::FindGlyphs(GlyphCache& glyphs, float scale) {
  const float ascent = glyphs.ascent();
  const float descent = glyphs.descent();
  // Markup keeps these empty cells, with no ink and no advance.
  m_Cells.assign(m_Characters.size(), {});
  for (size_t index = 0; index < m_Cells.size(); ++index) {
    const CharacterStyle& style = m_Styles[index];
    if (style.role == Role::Markup) continue;
    const int pixels = PixelSize(style.size, scale);
    const auto size = static_cast<float>(pixels);
    if (style.role == Role::Quad) {
      // A quad stands on the baseline: size 20 with aspect 1.5 is 30 wide, has an ascent of 20 and
      // no descent.
      const float width = std::round(size * style.aspect);
      m_Cells[index] = {{{0, 0, width, size}, glyphs.Get(kEmptyBox, pixels, FontStyle::Normal).uv, width}, size};
    } else {
      // Ascent and descent come from the first face even if a fallback draws the character, so
      // fallbacks do not change the line height.
      m_Cells[index] = {glyphs.Get(m_Characters[index], pixels, style.fontStyle), ascent * size, descent * size};
    }
  }
}

void TextGenerator::FindBreaks() {
  static std::once_flag once;
  // The library's tables must be set up before the first lookup, and only once.
  std::call_once(once, init_linebreak);

  std::vector<utf32_t> shown;
  for (size_t index = 0; index < m_Cells.size(); ++index) {
    const Role role = m_Styles[index].role;
    // Hidden from the breaker, so that a tag inside a word does not split it.
    if (role == Role::Markup) continue;
    shown.push_back(role == Role::Quad ? kObjectCharacter : m_Characters[index]);
  }
  std::vector<utf32_t> given(shown.size());
  std::transform(shown.begin(), shown.end(), given.begin(), ForBreaker);
  std::vector<char> breaks(shown.size());
  set_linebreaks_utf32(given.data(), given.size(), nullptr, breaks.data());

  bool inFlag = false;
  // `index` runs over all characters and `at` over the shown ones. The last shown one is left out,
  // as the pair tests look one ahead and no break is needed after it.
  for (size_t index = 0, at = 0; at + 1 < shown.size(); ++index) {
    if (m_Styles[index].role == Role::Markup) continue;
    // Two percent signs keep the place of one emoji, and two regional letters make one flag: each pair stays together.
    const bool isPair = shown[at] == U'%' && shown[at + 1] == U'%';
    // Turns off on a flag's second letter, so four letters in a row make two flags with a possible
    // break between them.
    inFlag = !inFlag && IsRegionalIndicator(shown[at]) && IsRegionalIndicator(shown[at + 1]);
    // A mandatory break counts here only as a permitted one; `FindLineEnd` ends lines by force at
    // line feeds alone.
    m_Cells[index].mayBreakAfter = breaks[at++] <= LINEBREAK_ALLOWBREAK && !isPair && !inFlag;
  }
}

// A line feed inside a tag is markup and ends no line.
bool TextGenerator::IsLineFeed(int index) const {
  return m_Characters[index] == U'\n' && m_Styles[index].role == Role::Glyph;
}

int TextGenerator::FindLineEnd(int begin, float width) const {
  const int count = static_cast<int>(m_Cells.size());
  int lastBreak = begin;
  float x = 0;
  for (int index = begin; index < count; ++index) {
    if (IsLineFeed(index)) return index + 1;
    const float advance = m_Cells[index].glyph.advance;
    // Blanks may run over the edge, and `x > 0` lets a character wider than the line stand alone.
    // With advances of 10 and a width of 35, "aa bb" overflows at the first "b" and breaks after
    // the space, at 3. Without a break place the line is cut right before the character.
    if (x > 0 && advance > 0 && x + advance > width && !IsBlank(m_Characters[index])) {
      return lastBreak > begin ? lastBreak : index;
    }
    x += advance;
    if (m_Cells[index].mayBreakAfter) lastBreak = index + 1;
  }
  return count;
}

void TextGenerator::AddLine(int begin, int end, const Cell& plain, float lineSpacing) {
  Line line{begin, end};
  // The first test also keeps `end - 1` from being looked up when the text is empty.
  const bool wrapped = end < static_cast<int>(m_Cells.size()) && !IsLineFeed(end - 1);
  float x = 0;
  float descent = 0;
  for (int index = begin; index < end; ++index) {
    Cell& cell = m_Cells[index];
    cell.x = x;
    x += cell.glyph.advance;
    // Blanks at the end of a wrapped line do not widen it, which keeps centred and right-aligned
    // lines even. Blanks between words are still counted, by the next visible character.
    if (cell.glyph.advance > 0 && !(wrapped && IsBlank(m_Characters[index]))) line.width = x;
    line.ascent = std::max(line.ascent, cell.ascent);
    descent = std::max(descent, cell.descent);
  }
  // A line that is empty or all markup takes its height from the plain style.
  line.ascent = std::round(line.ascent > 0 ? line.ascent : plain.ascent);
  line.height = line.ascent + std::round(descent > 0 ? descent : plain.descent);
  // A height of 17 at spacing 1.5 puts the next top 26 lower. Tops count from 0 at the first line
  // until `PlaceLines` moves them.
  if (!m_Lines.empty()) line.top = m_Lines.back().top - std::round(m_Lines.back().height * lineSpacing);
  m_Lines.push_back(line);
}

void TextGenerator::PlaceLines(const TextGenerationSettings& settings) {
  const Vector2 size = settings.extents * settings.scaleFactor;
  // Lines go from the bottom until the rest fits.
  if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
    while (m_Lines.size() > 1 && height() > size.y + kSlack) m_Lines.pop_back();
  }
  const Vector2 anchor = AnchorPivot(settings.alignment);
  const Vector2 point = (anchor - settings.pivot) * size;
  // With an anchor of 1 the block hangs from the point, with 0 it stands on it.
  const float top = point.y + std::round(height() * (1 - anchor.y));
  for (Line& line : m_Lines) {
    // Rounded apart from `point`, so that the distance to it is whole: width 81 at anchor 0.5
    // starts 41 to the left.
    line.left = point.x - std::round(line.width * anchor.x);
    line.top += top;
  }
}

void TextGenerator::AddQuad(const Rect& bounds, const Rect& uv, Color32 color) {
  const UIQuad quad = MakeQuad(bounds.min(), bounds.max(), color, uv.min(), uv.max());
  // Turned by one corner, to start at the upper left as `vertices` promises.
  m_Vertices.insert(m_Vertices.end(), {quad[1], quad[2], quad[3], quad[0]});
}

void TextGenerator::Populate(std::string_view text, GlyphCache& glyphs, const TextGenerationSettings& settings) {
  Measure(text, glyphs, settings);
  PlaceLines(settings);
  m_Vertices.clear();
  for (const Line& line : m_Lines) {
    for (int index = line.begin; index < line.end; ++index) {
      const Cell& cell = m_Cells[index];
      Rect bounds = cell.glyph.bounds;
      bounds.x += line.left + cell.x;
      // Glyph bounds count from the baseline, which lies `ascent` below the line's top.
      bounds.y += line.top - line.ascent;
      AddQuad(bounds, cell.glyph.uv, m_Styles[index].color);
    }
  }
  const Line& last = m_Lines.back();
  AddQuad({last.left + last.width, last.top - last.ascent}, {}, Color32::From(settings.color));
}

float TextGenerator::GetPreferredWidth(std::string_view text, GlyphCache& glyphs, TextGenerationSettings settings) {
  // `settings` is a copy, so the caller's wrap mode stays.
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  Measure(text, glyphs, settings);
  float width = 0;
  for (const Line& line : m_Lines) width = std::max(width, line.width);
  return width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, GlyphCache& glyphs,
                                        const TextGenerationSettings& settings) {
  // Lines are not placed, so those that truncation would cut still count.
  Measure(text, glyphs, settings);
  return height();
}

const TextGenerator::Line& TextGenerator::LineOf(int index) const {
  // The search leaves out the last line, which is thus the answer for any index past the others.
  return *std::partition_point(m_Lines.begin(), m_Lines.end() - 1, [&](const Line& line) { return line.end <= index; });
}

Rect TextGenerator::CaretRect(int index) const {
  index = std::max(index, 0);
  const Line& line = LineOf(index);
  // Only on the last line can `index` reach `end`; the caret then stands behind the text, and no
  // cell is read.
  return {line.left + (index < line.end ? m_Cells[index].x : line.width), line.top - line.height, 0, line.height};
}

int TextGenerator::CaretIndexAt(Vector2 point) const {
  // Takes the first line whose bottom is not above the point, so a point over the text gives the
  // first line and one below it the last.
  const auto line = std::find_if(m_Lines.begin(), m_Lines.end() - 1,
                                 [&](const Line& candidate) { return point.y >= candidate.top - candidate.height; });
  // The caret after a line's last character belongs to the next line.
  const int last = line + 1 == m_Lines.end() ? line->end : line->end - 1;
  // A character's middle decides: with advances of 10, a point at 4 gives the first caret and one
  // at 6 the second.
  for (int index = line->begin; index < last; ++index) {
    if (point.x < line->left + m_Cells[index].x + m_Cells[index].glyph.advance / 2) return index;
  }
  return last;
}

}  // namespace orbis
