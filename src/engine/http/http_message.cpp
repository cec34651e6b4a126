/*
 * Helpers for HTTP messages: finding headers, rejecting methods and headers that would corrupt a
 * request, encoding values and naming states.
 */
#include "engine/http/http_message.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/http/curl_library.h"

namespace orbis {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  const std::string wanted = ToLower(name);
  for (const auto& [key, value] : headers) {
    if (ToLower(key) == wanted) return value;
  }
  return std::nullopt;
}

void CheckMethod(std::string_view method) {
  // Spaces, control characters and bytes beyond ASCII fail, whether `char` is signed or not: "GET
  // /x" is refused for its space.
  const bool isWord = std::all_of(method.begin(), method.end(), [](char c) { return c > ' ' && c <= '~'; });
  if (method.empty() || !isWord) throw Error("the HTTP method is malformed");
}

void CheckHeader(std::string_view name, std::string_view value) {
  using namespace std::string_view_literals;
  // The value stays out of the messages, as it may be a credential.
  if (name.empty() || name.find_first_of("\r\n\0: \t"sv) != name.npos) throw Error("a header's name is malformed");
  // The `sv` suffix keeps the zero byte in the set; a plain literal would end there.
  if (value.find_first_of("\r\n\0"sv) != value.npos) throw Error("the header \"{}\" holds a line break", name);
}

std::string PercentEncode(std::string_view text) {
  // To libcurl a length of 0 means "up to the terminator".
  if (text.empty()) return {};
  // libcurl allocates the result, so `curl_free` must release it. "a b&c" becomes "a%20b%26c".
  const std::unique_ptr<char, decltype(CurlLibrary::free)> encoded(
      Curl().easyEscape(nullptr, text.data(), static_cast<int>(text.size())), Curl().free);
  if (!encoded) throw Error("cannot encode a text of {} bytes", text.size());
  return encoded.get();
}

std::string_view NameOf(HttpState state) {
  // Indexed by the enum's value, so the order must match `HttpState`: `TimedOut` is 5, the last
  // name.
  constexpr std::array kNames = {"Processing", "Finished", "Error", "Aborted", "ConnectionTimedOut", "TimedOut"};
  return kNames[static_cast<size_t>(state)];
}

}  // namespace orbis
