/*
 * Cuts fixed bit fields out of an id's magnitude.
 */
#include "core/helpers/world_ids.h"

namespace orbis {
namespace {

int Bits(int64_t id, int first, int count) {
  // Negated as unsigned, because negating the lowest `int64_t` would overflow.
  const uint64_t magnitude = id < 0 ? -static_cast<uint64_t>(id) : id;
  // The 64-bit one is needed for `lid`, whose mask is 32 bits wide.
  return static_cast<int>((magnitude >> first) & ((uint64_t{1} << count) - 1));
}

}  // namespace

void SplitPlaceId(int64_t rid, int& x, int& y, int& level, int& type) {
  x = Bits(rid, 32, 16);
  y = Bits(rid, 16, 16);
  level = Bits(rid, 8, 8);
  type = Bits(rid, 0, 8);
}

void SplitListId(int64_t rid, int& lid, int& index, int& type) {
  lid = Bits(rid, 16, 32);
  index = Bits(rid, 8, 8);
  type = Bits(rid, 0, 8);
}

}  // namespace orbis
