#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/text_encoding.h"

namespace orbis {

/// Standard Base64 (RFC 4648, section 4).
std::string ToBase64(std::string_view bytes);
/// Passes over white space, and throws for any other text that is not standard Base64.
std::string FromBase64(std::string_view text);

/// Writes URL-safe Base64 (RFC 4648, section 5), padded.
struct Base64Encoder {
  static std::string GetEncoded(std::string_view input);
  static char sixbit2char(uint8_t b);
};

/// Reads URL-safe Base64 leniently: a foreign character counts as 0, and those after the last whole block are dropped.
struct Base64Decoder {
  /// Throws for a text too short to hold its padding.
  static std::string GetDecoded(std::string_view strInput);
  static uint8_t char2sixbit(char c);
};

/// URL-safe Base64, read as by `Base64Decoder`, whose text then has its "%" escapes decoded. Throws when they cannot
/// be.
std::string FromEscapedUrlBase64(std::string_view text);

/// Standard Base64 of a text's bytes in some encoding. A failure is reported and gives an empty text.
struct Base64 {
  static std::string Encode(TextEncoding encoding, std::string_view v);
  static std::string Decode(TextEncoding encoding, std::string_view v);
  static std::string EncodeUTF8(std::string_view v) { return Encode(TextEncoding::Utf8, v); }
  static std::string DecodeUTF8(std::string_view v) { return Decode(TextEncoding::Utf8, v); }
  static std::string EncodeUnicode(std::string_view v) { return Encode(TextEncoding::Utf16LittleEndian, v); }
  static std::string DecodeUnicode(std::string_view v) { return Decode(TextEncoding::Utf16LittleEndian, v); }
};

}  // namespace orbis
