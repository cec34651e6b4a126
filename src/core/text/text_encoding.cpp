/*
 * Converts text between UTF-8 and the other encodings through iconv, guided by one table that
 * gives each encoding its iconv name and byte-order mark. EncodeText and DecodeText are the two
 * directions of Convert. DecodeFileText picks the encoding by the mark and drops the mark before
 * decoding. Utf16Length counts without converting.
 */
#include "core/text/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <memory>

#include "engine/base/error.h"

namespace orbis {
namespace {

using namespace std::string_view_literals;

struct EncodingInfo {
  TextEncoding encoding;
  const char* name;
  // Marks with zero bytes need the sv suffix, since a plain literal would end at its first zero.
  std::string_view mark;
};

// The mark of little-endian UTF-32 begins with that of UTF-16, so it is tried first.
constexpr EncodingInfo kEncodings[] = {
    {TextEncoding::Utf8, "UTF-8", "\xEF\xBB\xBF"},
    {TextEncoding::Utf32LittleEndian, "UTF-32LE", "\xFF\xFE\0\0"sv},
    {TextEncoding::Utf32BigEndian, "UTF-32BE", "\0\0\xFE\xFF"sv},
    {TextEncoding::Utf16LittleEndian, "UTF-16LE", "\xFF\xFE"},
    {TextEncoding::Utf16BigEndian, "UTF-16BE", "\xFE\xFF"},
};

const char* NameOf(TextEncoding encoding) {
  return std::find_if(std::begin(kEncodings), std::end(kEncodings),
                      [&](const EncodingInfo& info) { return info.encoding == encoding; })
      ->name;
}

std::string Convert(std::string input, TextEncoding from, TextEncoding to) {
  const iconv_t opened = iconv_open(NameOf(to), NameOf(from));
  if (opened == reinterpret_cast<iconv_t>(-1)) throw Error("cannot convert {} to {}", NameOf(from), NameOf(to));
  const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);

  // Four bytes for each input byte always suffice: the largest growth is ASCII to UTF-32, one byte
  // to four.
  std::string output(input.size() * 4, '\0');
  char* source = input.data();
  char* target = output.data();
  size_t unread = input.size();
  size_t room = output.size();
  iconv(converter.get(), &source, &unread, &target, &room);
  // iconv stops at the first invalid or cut-off sequence, so input left unread means bad text.
  if (unread != 0) throw Error("the text is not valid {}", NameOf(from));
  output.resize(output.size() - room);
  return output;
}

}  // namespace

std::string EncodeText(std::string_view text, TextEncoding encoding) {
  return Convert(std::string(text), TextEncoding::Utf8, encoding);
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
  return Convert(std::string(bytes), encoding, TextEncoding::Utf8);
}

std::string DecodeFileText(std::string bytes) {
  for (const EncodingInfo& info : kEncodings) {
    if (!bytes.starts_with(info.mark)) continue;
    bytes.erase(0, info.mark.size());
    return info.encoding == TextEncoding::Utf8 ? bytes : DecodeText(bytes, info.encoding);
  }
  return bytes;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  for (const unsigned char byte : text) {
    // Continuation bytes (10xxxxxx) add nothing. A lead byte from 0xF0 up starts a four-byte
    // character, which takes two units: "a" and one such character give 1 + 2 = 3.
    const bool continues = (byte & 0xC0) == 0x80;
    const bool startsSurrogatePair = byte >= 0xF0;
    if (!continues) units += startsSurrogatePair ? 2 : 1;
  }
  return units;
}

}  // namespace orbis
