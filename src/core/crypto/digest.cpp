#include "core/crypto/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <fstream>
#include <memory>

#include "core/crypto/openssl_bytes.h"

namespace orbis {
namespace {

constexpr size_t kFileBlockSize = 256 << 10;

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_size(kind), '\0');
  if (!EVP_Digest(BytesIn(bytes), bytes.size(), BytesOut(digest), nullptr, kind, nullptr)) {
    throw Error("{} is not available", EVP_MD_name(kind));
  }
  return digest;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string Sha256OfFile(const Path& path) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  bool sound = context && EVP_DigestInit(context.get(), EVP_sha256());
  std::ifstream file(path, std::ios::binary);
  for (std::string block(kFileBlockSize, '\0'); sound && file;) {
    file.read(block.data(), std::ssize(block));
    sound = EVP_DigestUpdate(context.get(), block.data(), file.gcount());
  }
  std::string digest(EVP_MD_size(EVP_sha256()), '\0');
  if (!sound || !file.eof() || !EVP_DigestFinal(context.get(), BytesOut(digest), nullptr)) {
    throw Error("cannot hash {}", path.string());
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
