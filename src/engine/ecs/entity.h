#pragma once

#include <cstdint>

namespace orbis {

/// Names one entity of an `EntityManager`. It never comes to name another; the default one names none.
struct Entity {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool operator==(const Entity&) const = default;
};

/// What an entity stores in place of a shared value: entities with equal values have equal indexes.
template <class T>
struct Shared {
  /// 0 is the default value.
  uint32_t index = 0;
};

}  // namespace orbis
