#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/crypto/aes.h"
#include "core/crypto/proto_rand_generator.h"

namespace orbis {

/// The cipher of one connection: AES in chaining mode, with a key and a vector that both ends derive from a seed.
class RandCodeManaged {
 public:
  static constexpr size_t kKeySize = 32;

  /// The last nine digits of the clock, counted in 100 nanoseconds.
  static uint32_t GenerateSeed();
  /// A cipher with a new seed and a key of `len` bytes.
  static RandCodeManaged Init(size_t len) { return RandCodeManaged(GenerateSeed(), len); }

  explicit RandCodeManaged(uint32_t seed, size_t len = kKeySize);

  /// The seed.
  uint32_t Base() const { return m_RandGenerator.Base; }
  uint32_t S1() const { return m_RandGenerator.S1; }
  uint32_t S2() const { return m_RandGenerator.S2; }
  uint32_t S3() const { return m_RandGenerator.S3; }
  uint32_t S4() const { return m_RandGenerator.S4; }

  /// Every message stands alone, so one that fails to decipher (which throws) does the next no harm.
  std::string Encrypt(std::string_view bytes) const { return m_Aes.Encrypt(bytes); }
  std::string Decrypt(std::string_view bytes) const { return m_Aes.Decrypt(bytes); }

 private:
  ProtoRandGenerator m_RandGenerator;
  Aes m_Aes;
};

}  // namespace orbis
