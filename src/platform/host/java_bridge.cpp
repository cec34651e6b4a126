/*
 * Gives Java proxies checked access to their arguments: a missing or mistyped one becomes a
 * BridgeError, while null text is allowed.
 */
#include "platform/host/java_bridge.h"

namespace orbis {
namespace {

const JavaValue& ArgumentAt(const JavaArguments& arguments, size_t index) {
  // The message counts from one: with an empty list, index 0 is reported as argument 1.
  if (index >= arguments.size()) throw BridgeError("the Android side left out argument {}", index + 1);
  return arguments[index];
}

}  // namespace

void JavaProxy::ThrowUnknownMethod(std::string_view method) const {
  throw BridgeError("{} has no method {}", interfaceName(), method);
}

std::string JavaProxy::TextAt(const JavaArguments& arguments, size_t index) {
  return JavaText(ArgumentAt(arguments, index)).value_or("");
}

int32_t JavaProxy::IntAt(const JavaArguments& arguments, size_t index) {
  // Unlike TextAt, this has no default for null: a null or an int64_t throws, as JavaCast converts
  // nothing.
  return JavaCast<int32_t>(ArgumentAt(arguments, index));
}

std::optional<std::string> JavaText(const JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  return JavaCast<std::string>(value);
}

}  // namespace orbis
