#include "core/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "core/crypto/openssl_bytes.h"
#include "engine/base/error.h"
#include "engine/http/curl_library.h"

namespace orbis {
namespace {

constexpr std::string_view kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUrlSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

/// Decodes whole blocks and drops a byte for each padding character.
std::string DecodeBlocks(std::string_view blocks, size_t padding) {
  std::string bytes(blocks.size() / 4 * 3, '\0');
  if (padding > bytes.size() || EVP_DecodeBlock(BytesOut(bytes), BytesIn(blocks), ByteCount(blocks)) < 0) {
    throw Error("the text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // OpenSSL ends the text with a zero, which lands on the string's own.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(BytesOut(text), BytesIn(bytes), ByteCount(bytes));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string blocks(text);
  std::erase_if(blocks, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = blocks.size() - std::min(blocks.find('='), blocks.size());
  const bool padded = blocks.ends_with(std::string_view("==").substr(0, padding));
  // OpenSSL would pass over some of these at the two ends.
  const bool foreign = blocks.find_first_not_of(kStandard) < blocks.size() - padding;
  if (blocks.size() % 4 != 0 || padding > 2 || !padded || foreign) throw Error("the text is not Base64");
  return DecodeBlocks(blocks, padding);
}

std::string Base64Encoder::GetEncoded(std::string_view input) {
  std::string text = ToBase64(input);
  for (char& c : text) {
    if (c != '=') c = sixbit2char(kStandard.find(c));
  }
  return text;
}

char Base64Encoder::sixbit2char(uint8_t b) { return kUrlSafe.at(b); }

std::string Base64Decoder::GetDecoded(std::string_view strInput) {
  if (strInput.size() < 2) throw Error("the text is too short to be Base64");
  std::string blocks(strInput.substr(0, strInput.size() / 4 * 4));
  for (char& c : blocks) c = kStandard[char2sixbit(c)];
  return DecodeBlocks(blocks, std::count(strInput.end() - 2, strInput.end(), '='));
}

uint8_t Base64Decoder::char2sixbit(char c) {
  const size_t index = kUrlSafe.find(c);
  return index == std::string_view::npos ? 0 : index;
}

std::string Base64::Encode(TextEncoding encoding, std::string_view v) {
  std::string text;
  Guarded([&] { text = ToBase64(EncodeText(v, encoding)); });
  return text;
}

std::string Base64::Decode(TextEncoding encoding, std::string_view v) {
  std::string text;
  Guarded([&] { text = DecodeText(FromBase64(v), encoding); });
  return text;
}

std::string FromEscapedUrlBase64(std::string_view text) {
  const std::string escaped = Base64Decoder::GetDecoded(text);
  int length = 0;
  const std::unique_ptr<char, decltype(CurlLibrary::free)> unescaped(
      Curl().easyUnescape(nullptr, escaped.c_str(), static_cast<int>(escaped.size()), &length), Curl().free);
  if (!unescaped) throw Error("cannot decode the escapes of the text");
  return std::string(unescaped.get(), length);
}

}  // namespace orbis
