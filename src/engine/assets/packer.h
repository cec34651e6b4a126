#pragma once

#include "engine/base/files.h"

namespace orbis {

struct PackSummary {
  /// Bundles, the manifest's among them.
  int written = 0;
  int unchanged = 0;
  /// Files of the output folder that are no bundle any more.
  int removed = 0;
};

/// Turns GAME/Assets into GAME/Streaming/Bundles. The same content always gives the same bytes, and a bundle whose
/// content is unchanged is not touched. Throws, before it writes anything, for malformed JSON, a dangling reference or
/// two assets of one name.
PackSummary PackGame(const Path& game);

}  // namespace orbis
