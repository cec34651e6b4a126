#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbis {

/// AES with PKCS #7 padding. Every call stands alone: chaining starts from the vector again, also after a failure.
class Aes {
 public:
  static constexpr size_t kBlockSize = 16;

  /// Both throw unless the key has 16, 24 or 32 bytes.
  static Aes Cbc(std::string key, std::string iv);
  static Aes Ecb(std::string key);

  std::string Encrypt(std::string_view plain) const;
  /// Throws for bytes that are not whole blocks or whose padding is wrong.
  std::string Decrypt(std::string_view cipher) const;

 private:
  Aes(std::string key, std::string iv);
  std::string Run(std::string_view input, bool encrypt) const;

  std::string m_Key;
  /// Empty without chaining.
  std::string m_Iv;
};

}  // namespace orbis
