/*
 * Turns the values into strings before formatting, all inside one try, so a conversion that throws
 * is reported as a format error too.
 */
#include "core/text/lenient_format.h"

#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/script/lua_value.h"

namespace orbis {

std::string FormatLenient(std::string_view format, std::span<const LuaValue> texts) {
  try {
    std::vector<std::string> arguments;
    for (const LuaValue& text : texts) arguments.push_back(text.isNil() ? "" : text.ToString());
    return FormatComposite(format, arguments);
  } catch (const std::exception&) {
    Console::Error(std::string(format) + "  format is error");
    return "";
  }
}

}  // namespace orbis
