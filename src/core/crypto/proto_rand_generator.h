#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orbis {

/// L'Ecuyer's LFSR113, from which client and server derive the same key out of one seed.
struct ProtoRandGenerator {
  explicit ProtoRandGenerator(uint32_t seed);

  uint32_t Rand();
  /// The low bytes of the next `len` outputs.
  std::string Key(size_t len);
  void Generate(size_t len) { key = Key(len); }

  /// The seed.
  uint32_t Base;
  uint32_t S1;
  uint32_t S2;
  uint32_t S3;
  uint32_t S4;
  std::string key;
};

/// The chaining vector that goes with an AES key, made from the key's first byte.
std::string GenerateAesIV(uint8_t key);

}  // namespace orbis
