/*
 * Counts nested holds and signals the panels as they begin and end.
 */
#include "core/input/input_lock.h"

#include <limits>

#include "engine/scene/services.h"

namespace orbis {

InputLock& InputLock::instance() { return Service<InputLock>(); }

void InputLock::Lock() {
  // Stops at the maximum, since signed overflow is undefined.
  if (count < std::numeric_limits<int>::max()) ++count;
  if (count > 0) panelHitsSwitched.Invoke(false);
}

void InputLock::Unlock() {
  // From 2, the first call is silent; the second signals.
  if (count > 0 && --count == 0) panelHitsSwitched.Invoke(true);
}

void InputLock::Reset() {
  count = 0;
  panelHitsSwitched.Invoke(true);
}

}  // namespace orbis
