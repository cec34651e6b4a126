#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace orbis {

/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);
/// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);
/// The same of a file, which is read a block at a time.
std::string Sha256OfFile(const Path& path);
/// The 20 bytes of the code.
std::string HmacSha1(std::string_view key, std::string_view bytes);
/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

struct MD5Utils {
  /// 32 lower-case hexadecimal digits; nothing for nothing.
  static std::optional<std::string> GetMD5(const std::optional<std::string>& input);
};

}  // namespace orbis
