#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbis {

/// The 4 or 16 bytes, in network order, of an IPv4 or IPv6 address. Line feeds in the text are passed over.
std::optional<std::string> ParseIpAddress(std::string_view text);

}  // namespace orbis
