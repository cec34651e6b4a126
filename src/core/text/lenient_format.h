#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orbis {

class LuaValue;

/// Fills "{0}" placeholders with the texts, a nil as an empty text. A format that does not fit them is a console error
/// and gives an empty text, so that a script's bad format never stops it.
std::string FormatLenient(std::string_view format, std::span<const LuaValue> texts);

}  // namespace orbis
