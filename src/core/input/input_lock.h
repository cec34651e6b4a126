#pragma once

#include "engine/reflect/event.h"

namespace orbis {

/// How many holds there are on the player's input, owned by the running engine. While there is one, panels get no
/// pointer events and nothing in the world can be picked. Main thread only.
class InputLock {
 public:
  static InputLock& instance();
  static bool IsLocked() { return instance().count > 0; }

  void Lock();
  /// Never below 0.
  void Unlock();
  /// Back to no hold, as a restart leaves it.
  void Reset();

  /// Raised with false when the panels must stop hearing the pointer, and with true when they may again.
  Event<bool> panelHitsSwitched;
  /// Writing it switches nothing; a count made negative stays until a lock brings it above 0.
  int count = 0;
};

}  // namespace orbis
