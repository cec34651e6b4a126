#pragma once

#include <vector>

namespace orbis {

class Random;

struct HitPiece {
  /// It is due once the clip's progress, from 0 to 1, exceeds this.
  float time = 0;
  int value = 0;
};

/// Splits a hit into `count` pieces that add up to it, the first due at once and the last just before the clip's end.
/// All but the last are within a tenth of an even share. There is at least one piece, and there are at most 1,000.
std::vector<HitPiece> SplitHit(int value, int count, Random& random);

}  // namespace orbis
