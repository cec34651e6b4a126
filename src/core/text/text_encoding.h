#pragma once

#include <string>
#include <string_view>

// Our own texts are UTF-8; these convert at the border.
namespace orbis {

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

/// Both throw for what is not valid in its encoding.
std::string EncodeText(std::string_view text, TextEncoding encoding);
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

/// The number of UTF-16 code units that the UTF-8 text would take.
int Utf16Length(std::string_view text);

/// The text of a file, in the encoding that its byte-order mark names. Without a mark the bytes stay as they are.
std::string DecodeFileText(std::string bytes);

}  // namespace orbis
