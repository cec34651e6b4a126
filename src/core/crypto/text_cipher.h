#pragma once

#include <string>
#include <string_view>

namespace orbis {

/// AES over texts, under a key that the caller gives, written as Base64. A key of a wrong length or a text that is not
/// a cipher text throws.
struct TextCipher {
  /// CBC, with the vector that the key generator makes from the key's first byte, in URL-safe Base64.
  static std::string EncryptCbc(std::string_view content, std::string_view key);
  /// ECB, in standard Base64; these two are each other's inverse.
  static std::string EncryptEcb(std::string_view text, std::string_view key);
  static std::string DecryptEcb(std::string_view text, std::string_view key);
};

}  // namespace orbis
