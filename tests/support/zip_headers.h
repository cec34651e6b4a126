#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbis {

/// The archive with the uncompressed size that its headers give for each entry replaced, as a forger would.
inline std::string Declaring(std::string zip, uint32_t size) {
  const auto patch = [&](std::string_view signature, size_t offset) {
    for (size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1)) {
      for (int byte = 0; byte < 4; ++byte) zip[at + offset + byte] = static_cast<char>(size >> (8 * byte));
    }
  };
  patch({"PK\3\4", 4}, 22);
  patch({"PK\1\2", 4}, 24);
  return zip;
}

}  // namespace orbis
