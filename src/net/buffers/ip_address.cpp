/*
 * Turns the text of an address into raw bytes with `inet_pton`, taking any text with a colon for
 * IPv6.
 */
#include "net/buffers/ip_address.h"

#include <arpa/inet.h>

#include "engine/base/text.h"

namespace orbis {

std::optional<std::string> ParseIpAddress(std::string_view text) {
  const std::string address = ReplaceAll(text, "\n", "");
  // `inet_pton` would stop at a NUL and accept what stands before it.
  if (address.find('\0') != address.npos) return std::nullopt;
  const bool isV6 = address.find(':') != address.npos;
  std::string bytes(isV6 ? sizeof(in6_addr) : sizeof(in_addr), '\0');
  if (inet_pton(isV6 ? AF_INET6 : AF_INET, address.c_str(), bytes.data()) != 1) return std::nullopt;
  return bytes;
}

}  // namespace orbis
