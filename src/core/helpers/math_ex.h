#pragma once

namespace orbis {

struct MathEx {
  /// Whether an integer drawn from 0 to `range` - 1 is at most `point`.
  static bool RandomHit(int point, int range);
};

}  // namespace orbis
