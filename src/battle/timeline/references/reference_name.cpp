#include "battle/timeline/references/reference_name.h"

#include <fmt/format.h>

#include <random>

namespace orbis {

std::string NewReferenceName() {
  // Not the engine's source: the names are saved, and must differ between runs that have the same seed.
  std::random_device device;
  const auto digits = [&](int count) { return device() >> (32 - 4 * count); };
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:x}{:03x}-{:04x}{:08x}", digits(8), digits(4), digits(3),
                     8 + digits(1) % 4, digits(3), digits(4), digits(8));
}

}  // namespace orbis
