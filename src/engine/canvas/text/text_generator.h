#pragma once

#include <string>
#include <vector>

#include "engine/canvas/mesh_builder.h"
#include "engine/canvas/text/glyph_cache.h"
#include "engine/canvas/text/rich_text.h"

namespace orbis {

struct TextGenerationSettings {
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = kWhite;
  float lineSpacing = 1;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  /// The size of the rectangle in units, and the point of it that is the origin. A width of 0 never wraps.
  Vector2 extents;
  Vector2 pivot{0.5f};
  /// Pixels in a unit.
  float scaleFactor = 1;

  bool operator==(const TextGenerationSettings&) const = default;
};

/// Sets a text in lines. Everything that it answers is in pixels: units times the scale factor.
class TextGenerator {
 public:
  struct Line {
    /// The characters from `begin` up to but without `end`, the line break included.
    int begin = 0;
    int end = 0;
    float left = 0;
    float top = 0;
    /// Without the blanks at which it was wrapped.
    float width = 0;
    float ascent = 0;
    float height = 0;
  };

  /// Makes the quads. Lines that are cut off get none, but the first line is always kept.
  void Populate(std::string_view text, GlyphCache& glyphs, const TextGenerationSettings& settings);
  /// The width of the longest line when nothing is wrapped.
  float GetPreferredWidth(std::string_view text, GlyphCache& glyphs, TextGenerationSettings settings);
  /// The height of all lines, wrapped at the extents' width.
  float GetPreferredHeight(std::string_view text, GlyphCache& glyphs, const TextGenerationSettings& settings);

  /// A quad for every character, markup and blanks too, clockwise from the upper left; then an empty one for the
  /// place after the last character.
  const std::vector<UIVertex>& vertices() const { return m_Vertices; }
  const std::vector<Line>& lines() const { return m_Lines; }
  /// The line that holds a character; the last one for any index beyond it.
  const Line& LineOf(int index) const;

  /// The line-high rectangle without width that stands before a character.
  Rect CaretRect(int index) const;
  /// The index of the caret nearest to a point.
  int CaretIndexAt(Vector2 point) const;

 private:
  struct Cell {
    Glyph glyph;
    float ascent = 0;
    float descent = 0;
    bool mayBreakAfter = false;
    /// The pen's distance from the start of the line.
    float x = 0;
  };

  void Measure(std::string_view text, GlyphCache& glyphs, const TextGenerationSettings& settings);
  void FindGlyphs(GlyphCache& glyphs, float scale);
  void FindBreaks();
  int FindLineEnd(int begin, float width) const;
  void AddLine(int begin, int end, const Cell& plain, float lineSpacing);
  void PlaceLines(const TextGenerationSettings& settings);
  void AddQuad(const Rect& bounds, const Rect& uv, Color32 color);
  bool IsLineFeed(int index) const;
  float height() const { return m_Lines.front().top - m_Lines.back().top + m_Lines.back().height; }

  std::u32string m_Characters;
  std::vector<CharacterStyle> m_Styles;
  std::vector<Cell> m_Cells;
  std::vector<Line> m_Lines{1};
  std::vector<UIVertex> m_Vertices;
};

}  // namespace orbis
