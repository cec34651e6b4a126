#pragma once

#include "engine/timeline/playable_behaviour.h"

namespace orbis {

/// Whether a clip has played far enough for what it does at its end.
inline bool IsAtItsEnd(const Playable& playable) { return playable.progress() > 0.99f; }

}  // namespace orbis
