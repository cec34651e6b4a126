#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/maths.h"

namespace orbis {

/// A random source that gives the same numbers for the same seed on every platform. Not for secrets.
class Random {
 public:
  explicit Random(uint64_t seed);
  ~Random();

  void Seed(uint64_t seed);
  uint64_t Next();
  /// From 0 up to but not including 1.
  float Value();
  /// From `min` up to but not including `max`; `min` when that leaves nothing.
  int Range(int min, int max);
  float Range(float min, float max);
  Vector2 InsideUnitCircle();
  Vector3 OnUnitSphere();

 private:
  struct Generator;
  std::unique_ptr<Generator> m_Generator;
};

}  // namespace orbis
