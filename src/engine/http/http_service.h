#pragma once

#include "engine/http/http_client.h"

namespace orbis {

/// The running engine's HTTP client, whose completions are called at the start of each frame.
HttpClient& Http();

}  // namespace orbis
