/*
 * Draws numbers, ranges and points from one seeded generator, so adding, dropping or reordering a
 * draw changes what follows for the same seed.
 */
#include "engine/base/random.h"

#include <random>

namespace orbis {

// The standard fixes the generator's output but not the distributions', so those are worked out here.
struct Random::Generator : std::mt19937_64 {};

Random::Random(uint64_t seed) : m_Generator(std::make_unique<Generator>()) { Seed(seed); }
Random::~Random() = default;

void Random::Seed(uint64_t seed) { m_Generator->seed(seed); }
uint64_t Random::Next() { return (*m_Generator)(); }
// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
// reach 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vector2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Area grows with the square of the radius, so without the root points would crowd the centre. A
  // Value of 0.25 gives radius 0.5, which encloses a quarter of the disc.
  return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 Random::OnUnitSphere() {
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace orbis
