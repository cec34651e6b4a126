#include "net/buffers/rand_code_managed.h"

#include <chrono>

namespace orbis {
namespace {

Aes DeriveAes(ProtoRandGenerator& generator, size_t keySize) {
  generator.Generate(keySize);
  return Aes::Cbc(generator.key, GenerateAesIV(static_cast<uint8_t>(generator.key[0])));
}

}  // namespace

uint32_t RandCodeManaged::GenerateSeed() {
  // Nine digits span 100 seconds. Calendars and time zones differ by multiples of that, so any epoch will do.
  using Ticks = std::chrono::duration<uint64_t, std::ratio<1, 10'000'000>>;
  const auto now = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return static_cast<uint32_t>(now.count() % 1'000'000'000);
}

RandCodeManaged::RandCodeManaged(uint32_t seed, size_t len)
    : m_RandGenerator(seed), m_Aes(DeriveAes(m_RandGenerator, len)) {}

}  // namespace orbis
