#pragma once

#include <cstdint>

// The parts of the server's 64-bit ids of things on the world map; a negated id has the same parts.
namespace orbis {

/// A place's: x from bits 32 to 47, y from 16 to 31, level from 8 to 15, type from 0 to 7.
void SplitPlaceId(int64_t rid, int& x, int& y, int& level, int& type);
/// A listed thing's: lid from bits 16 to 47, index from 8 to 15, type from 0 to 7.
void SplitListId(int64_t rid, int& lid, int& index, int& type);

}  // namespace orbis
