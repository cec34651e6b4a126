#pragma once

#include <string>

#include "engine/base/files.h"

namespace orbis {

/// Replaces `game`/Assets with a copy of the sample's that talks to the server at `serverUrl`, or to none.
void CopySampleGame(const Path& game, const std::string& serverUrl = "");

}  // namespace orbis
