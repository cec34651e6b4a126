#include "core/crypto/aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "core/crypto/openssl_bytes.h"

namespace orbis {
namespace {

const EVP_CIPHER* CipherFor(size_t keySize, bool chained) {
  if (keySize == 16) return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
  if (keySize == 24) return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
  if (keySize == 32) return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
  return nullptr;
}

}  // namespace

Aes::Aes(std::string key, std::string iv) : m_Key(std::move(key)), m_Iv(std::move(iv)) {
  if (!CipherFor(m_Key.size(), false)) throw Error("an AES key has 16, 24 or 32 bytes, not {}", m_Key.size());
}

Aes Aes::Cbc(std::string key, std::string iv) {
  if (iv.size() != kBlockSize) throw Error("an AES vector has {} bytes, not {}", kBlockSize, iv.size());
  return {std::move(key), std::move(iv)};
}

Aes Aes::Ecb(std::string key) { return {std::move(key), ""}; }

std::string Aes::Encrypt(std::string_view plain) const { return Run(plain, true); }

std::string Aes::Decrypt(std::string_view cipher) const { return Run(cipher, false); }

std::string Aes::Run(std::string_view input, bool encrypt) const {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  const EVP_CIPHER* cipher = CipherFor(m_Key.size(), !m_Iv.empty());
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0;
  int last = 0;
  const bool done = context &&
                    EVP_CipherInit_ex(context.get(), cipher, nullptr, BytesIn(m_Key), BytesIn(m_Iv), encrypt) &&
                    EVP_CipherUpdate(context.get(), BytesOut(output), &body, BytesIn(input), ByteCount(input)) &&
                    EVP_CipherFinal_ex(context.get(), BytesOut(output) + body, &last);
  if (!done) {
    // Left there, the failure would be blamed on this thread's next TLS call.
    ERR_clear_error();
    throw Error(encrypt ? "cannot encipher" : "cannot decipher: the key is wrong or the bytes are damaged");
  }
  output.resize(body + last);
  return output;
}

}  // namespace orbis
