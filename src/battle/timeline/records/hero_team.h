#pragma once

namespace orbis {

enum class HeroTeam { Player = 1, Enemy = 2 };

/// A hero id, which is also that of its slot, is its team followed by one digit for its position.
inline constexpr int kPositionsPerTeam = 10;

constexpr int HeroId(HeroTeam team, int position) {
  // Unsigned, since content and scripts may give any numbers.
  return static_cast<int>(static_cast<unsigned>(team) * kPositionsPerTeam + static_cast<unsigned>(position));
}

}  // namespace orbis
