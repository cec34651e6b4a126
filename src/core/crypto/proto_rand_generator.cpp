#include "core/crypto/proto_rand_generator.h"

#include "core/crypto/aes.h"

namespace orbis {

// The offsets are the smallest values that the four words may have. The server uses the same.
ProtoRandGenerator::ProtoRandGenerator(uint32_t seed)
    : Base(seed), S1(seed + 2), S2(seed + 8), S3(seed + 16), S4(seed + 128) {}

uint32_t ProtoRandGenerator::Rand() {
  S1 = ((S1 & 0xFFFFFFFE) << 18) ^ (((S1 << 6) ^ S1) >> 13);
  S2 = ((S2 & 0xFFFFFFF8) << 2) ^ (((S2 << 2) ^ S2) >> 27);
  S3 = ((S3 & 0xFFFFFFF0) << 7) ^ (((S3 << 13) ^ S3) >> 21);
  S4 = ((S4 & 0xFFFFFF80) << 13) ^ (((S4 << 3) ^ S4) >> 12);
  return S1 ^ S2 ^ S3 ^ S4;
}

std::string ProtoRandGenerator::Key(size_t len) {
  std::string bytes(len, '\0');
  for (char& byte : bytes) byte = static_cast<char>(Rand() % 256);
  return bytes;
}

std::string GenerateAesIV(uint8_t key) { return ProtoRandGenerator(key).Key(Aes::kBlockSize); }

}  // namespace orbis
