#pragma once

#include <string>
#include <string_view>

namespace orbis {

/// Throws for bytes that are not whole GZip data, or that unpack to more than 64 MiB.
std::string GZipDecompress(std::string_view bytes);

}  // namespace orbis
