#include "core/crypto/text_cipher.h"

#include "core/crypto/aes.h"
#include "core/crypto/base64.h"
#include "core/crypto/proto_rand_generator.h"

namespace orbis {

std::string TextCipher::EncryptCbc(std::string_view content, std::string_view key) {
  const Aes cipher = Aes::Cbc(std::string(key), GenerateAesIV(key.empty() ? 0 : key.front()));
  return Base64Encoder::GetEncoded(cipher.Encrypt(content));
}

std::string TextCipher::EncryptEcb(std::string_view text, std::string_view key) {
  return ToBase64(Aes::Ecb(std::string(key)).Encrypt(text));
}

std::string TextCipher::DecryptEcb(std::string_view text, std::string_view key) {
  return Aes::Ecb(std::string(key)).Decrypt(FromBase64(text));
}

}  // namespace orbis
