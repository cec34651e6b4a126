#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbis {

/// Lowers the letters A to Z and leaves every other byte alone.
std::string ToLower(std::string_view text);
/// Without the ASCII white space at its two ends.
std::string_view Trim(std::string_view text);
/// Every piece between separators, empty ones too; the pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Fills "{index}" and "{index,width}" placeholders; "{{" and "}}" are the braces themselves, and a ":" part is passed
/// over, as the arguments are texts already. Throws for a malformed placeholder or an index without an argument.
std::string FormatComposite(std::string_view format, std::span<const std::string> arguments);

}  // namespace orbis
