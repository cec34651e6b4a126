#pragma once

namespace orbis {

/// A service that says whether input can come from a person. In a headless run none will, so scripts must not wait for
/// it.
struct PlayerPresence {
  bool connected = false;
};

}  // namespace orbis
