/*
 * Turns tagged text into one style per character in two passes. The first collects the tags and
 * pairs them with a stack, dropping those without effect; the second walks the remaining tags and
 * fills the styles between them. `Apply` serves both, first to test whether a tag is valid and
 * then to derive the style inside it.
 */
#include "engine/canvas/text/rich_text.h"

#include <charconv>
#include <optional>
#include <utility>

#include "engine/base/text.h"
#include "engine/canvas/text/characters.h"

namespace orbis {
namespace {

constexpr float kLargestSize = 1000;
constexpr float kWidestQuad = 100;

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"blue", "#0000ff"}, {"brown", "#a52a2a"},   {"cyan", "#00ffff"},
    {"green", "#008000"},  {"grey", "#808080"}, {"magenta", "#ff00ff"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#ff0000"},  {"white", "#ffffff"},   {"yellow", "#ffff00"}};

struct Tag {
  size_t begin = 0;
  size_t end = 0;
  std::string name;
  /// All that follows the name.
  std::string arguments;
  bool closes = false;
  bool hasPartner = false;
};

/// The positive number at the start of `text`; with a percent sign, that share of `whole`.
std::optional<float> ParseLength(std::string_view text, float whole, float largest) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  // Written so that a NaN, which `from_chars` accepts, is refused along with zero and negative
  // numbers.
  if (parsed.ec != std::errc() || !(value > 0)) return std::nullopt;
  // "150%" of 20 gives 30. Other text after the number is ignored, so "20/" reads as 20.
  if (parsed.ptr != end && *parsed.ptr == '%') value *= whole / 100;
  return std::min(value, largest);
}

// The keys start with a space, so that they match only at the start of an attribute's name.
std::optional<float> Attribute(std::string_view arguments, std::string_view key, float whole, float largest) {
  const size_t at = arguments.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  return ParseLength(arguments.substr(at + key.size()), whole, largest);
}

/// The style inside an opening tag, or nothing when it is none of ours. A colour fades with the text's own `alpha`.
std::optional<CharacterStyle> Apply(const Tag& tag, CharacterStyle style, float alpha = 1) {
  const std::string_view arguments = tag.arguments;
  if ((tag.name == "b" || tag.name == "i") && arguments.empty()) {
    style.fontStyle = style.fontStyle | (tag.name == "b" ? FontStyle::Bold : FontStyle::Italic);
  } else if (tag.name == "quad" && arguments.starts_with(' ')) {
    style.role = CharacterStyle::Role::Quad;
    style.size = Attribute(arguments, " size=", style.size, kLargestSize).value_or(style.size);
    style.aspect = Attribute(arguments, " width=", 1, kWidestQuad).value_or(1);
  } else if (tag.name == "size" && arguments.starts_with('=')) {
    const std::optional<float> size = ParseLength(arguments.substr(1), style.size, kLargestSize);
    if (!size) return std::nullopt;
    style.size = *size;
  } else if (tag.name == "color" && arguments.starts_with('=')) {
    const std::optional<Color> color = ParseColor(arguments.substr(1));
    if (!color) return std::nullopt;
    // A colour of alpha 0.5 in a text of alpha 0.5 comes out at 0.25.
    style.color = Color32::From(color->WithAlpha(color->a * alpha));
  } else {
    return std::nullopt;
  }
  return style;
}

// `begin` is at the "<" and `end` just past the ">". "<size=20>" gives the name "size" and the
// arguments "=20"; lower case makes names and colours match however they are written.
Tag ReadTag(std::u32string_view text, size_t begin, size_t end) {
  std::string body = ToLower(EncodeUtf8(text.substr(begin + 1, end - begin - 2)));
  if (body.starts_with('/')) return {begin, end, body.substr(1), "", true};
  const size_t nameEnd = std::min(body.find_first_of("= "), body.size());
  return {begin, end, body.substr(0, nameEnd), body.substr(nameEnd)};
}

/// The tags that count, in their order; they nest properly.
std::vector<Tag> FindTags(std::u32string_view text) {
  std::vector<Tag> tags;
  std::vector<size_t> open;
  size_t begin = text.npos;
  for (size_t index = 0; index < text.size(); ++index) {
    // A later "<" replaces an earlier one: in "a<b<i>" the tag read is "<i>".
    if (text[index] == U'<') begin = index;
    if (text[index] != U'>' || begin == text.npos) continue;

    Tag tag = ReadTag(text, std::exchange(begin, text.npos), index + 1);
    if (tag.closes) {
      // Only the innermost open tag can be closed. In "<b><i></b>" the closing tag meets "i" and
      // is skipped, so all three show as text.
      if (open.empty() || tags[open.back()].name != tag.name) continue;
      tags[open.back()].hasPartner = tag.hasPartner = true;
      open.pop_back();
    } else {
      // Whether `Apply` succeeds depends on the tag alone, not on the style, so the second pass
      // can use its result unchecked.
      if (!Apply(tag, {})) continue;
      if (tag.name != "quad") open.push_back(tags.size());
    }
    tags.push_back(std::move(tag));
  }
  // Erasing waits until the end because `open` holds indices into `tags`.
  std::erase_if(tags, [](const Tag& tag) { return !tag.hasPartner && tag.name != "quad"; });
  return tags;
}

}  // namespace

// Names match in lower case only; tags are already lowered when they get here.
std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, code] : kColorNames) {
    if (name == text) return Color::Parse(code);
  }
  return Color::Parse(text);
}

void ParseRichText(std::u32string_view text, const CharacterStyle& plain, std::vector<CharacterStyle>& styles) {
  styles.clear();
  CharacterStyle current = plain;
  std::vector<CharacterStyle> outer;
  for (const Tag& tag : FindTags(text)) {
    // Tags come in order without overlap, so each `resize` only appends: first the text before the
    // tag, then the tag itself.
    styles.resize(tag.begin, current);
    CharacterStyle markup = current;
    markup.role = CharacterStyle::Role::Markup;
    styles.resize(tag.end, markup);

    if (tag.closes) {
      // `outer` has an entry here, since each closing tag left by `FindTags` follows its partner.
      current = outer.back();
      outer.pop_back();
    } else if (const CharacterStyle inner = *Apply(tag, current, plain.color.ToColor().a); tag.hasPartner) {
      outer.push_back(std::exchange(current, inner));
    } else {
      // Only the first character becomes the quad; the rest of the tag stays markup.
      styles[tag.begin] = inner;
    }
  }
  styles.resize(text.size(), current);
}

}  // namespace orbis
