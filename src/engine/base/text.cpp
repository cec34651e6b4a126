/*
 * Offers ASCII text helpers and a filler for numbered placeholders. FormatComposite copies plain
 * stretches and hands what lies between braces to FillPlaceholder, which reads an index and an
 * optional width through PlaceholderNumber. Inserted arguments are not scanned again, so braces
 * inside them stay as they are.
 */
#include "engine/base/text.h"

#include <charconv>

#include "engine/base/error.h"

namespace orbis {
namespace {

constexpr int kWidestPlaceholder = 4096;

int PlaceholderNumber(std::string_view text) {
  text = Trim(text);
  int number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) throw Error("malformed placeholder");
  return number;
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const std::string> arguments) {
  // The part after the colon goes first, so that a comma inside it is not taken for a width.
  placeholder = placeholder.substr(0, placeholder.find(':'));
  const size_t comma = placeholder.find(',');
  const int index = PlaceholderNumber(placeholder.substr(0, comma));
  const int width = comma == std::string_view::npos ? 0 : PlaceholderNumber(placeholder.substr(comma + 1));
  if (index < 0 || index >= std::ssize(arguments)) throw Error("placeholder {} has no argument", index);
  if (width < -kWidestPlaceholder || width > kWidestPlaceholder) throw Error("placeholder {} is too wide", index);
  // With "ab", a width of 4 pads two spaces on the left and -4 two on the right; a longer argument
  // is not cut.
  return width < 0 ? fmt::format("{:<{}}", arguments[index], -width) : fmt::format("{:>{}}", arguments[index], width);
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  // For text that is all space the search gives npos, and npos + 1 wraps to 0, which leaves an
  // empty view.
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty search text would match at 0 for ever. The replacement is not searched, so putting
  // "aa" for "a" ends.
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string FormatComposite(std::string_view format, std::span<const std::string> arguments) {
  std::string result;
  for (size_t at; (at = format.find_first_of("{}")) != std::string_view::npos;) {
    result.append(format.substr(0, at));
    const char brace = format[at];
    format.remove_prefix(at + 1);
    // A doubled brace is consumed as a pair before a placeholder is looked for, so "{{0}}" comes
    // out as "{0}".
    if (format.starts_with(brace)) {
      result += brace;
      format.remove_prefix(1);
      continue;
    }
    const size_t end = format.find('}');
    if (brace == '}' || end == std::string_view::npos) throw Error("unmatched brace");
    result += FillPlaceholder(format.substr(0, end), arguments);
    format.remove_prefix(end + 1);
  }
  return result.append(format);
}

}  // namespace orbis
