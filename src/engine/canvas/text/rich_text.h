#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/canvas/text/text_style.h"

namespace orbis {

/// How one character of a text is shown.
struct CharacterStyle {
  enum class Role : uint8_t {
    Glyph,
    /// Part of a tag: takes no room.
    Markup,
    /// The first character of a quad tag: keeps room for a picture, `size` high.
    Quad
  };

  Role role = Role::Glyph;
  Color32 color;
  FontStyle fontStyle = FontStyle::Normal;
  float size = 0;
  /// A quad's width over its height.
  float aspect = 1;
};

/// Gives every character of `text` its style. The tags are <b>, <i>, <size=N>, <color=#hex or name>, each with its
/// closing tag, and <quad size=N width=N/>. Whatever is unknown, malformed or without a partner shows as it stands.
void ParseRichText(std::u32string_view text, const CharacterStyle& plain, std::vector<CharacterStyle>& styles);

/// The colour that a colour tag takes: "#" with six or eight hex digits, or one of the tag's colour names.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace orbis
