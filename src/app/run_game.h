#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/files.h"
#include "engine/base/maths.h"

namespace orbis {

struct RunOptions {
  Path game;
  std::string scene = "Init";
  /// Empty for the game's own folder below the user's data folder.
  Path persistent;
  Vector2Int size{540, 960};
  /// No window and no sound device.
  bool headless = false;
  /// Every frame stands for 1/60 s, and none is waited for.
  bool fast = false;
  std::optional<int64_t> frames;
  /// Where the last frame goes, if anywhere.
  Path screenshot;
  /// Plays the bundles as they were last packed, rather than packing what has changed since.
  bool packed = false;
};

/// Packs what has changed, unless told not to, then plays a game until it quits, is interrupted or has run its frames,
/// and answers the exit code. Throws if it cannot start.
int RunGame(const RunOptions& options);

}  // namespace orbis
