#include "core/crypto/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "core/crypto/openssl_bytes.h"

namespace orbis {

std::string Md5(std::string_view bytes) {
  std::string digest(16, '\0');
  if (!EVP_Digest(BytesIn(bytes), bytes.size(), BytesOut(digest), nullptr, EVP_md5(), nullptr)) {
    throw Error("MD5 is not available");
  }
  return digest;
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
  std::string code(20, '\0');
  if (!HMAC(EVP_sha1(), BytesIn(key), ByteCount(key), BytesIn(bytes), bytes.size(), BytesOut(code), nullptr)) {
    throw Error("HMAC-SHA1 is not available");
  }
  return code;
}

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(BytesIn(bytes), BytesIn(bytes) + bytes.size(), ""));
}

std::optional<std::string> MD5Utils::GetMD5(const std::optional<std::string>& input) {
  if (!input) return std::nullopt;
  return ToHex(Md5(*input));
}

}  // namespace orbis
