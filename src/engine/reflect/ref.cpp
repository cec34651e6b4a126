/*
 * Throws for a handle without an object, telling destroyed from unset.
 */
#include "engine/reflect/ref.h"

#include "engine/base/error.h"

namespace orbis {

void RefBase::ThrowMissing() const {
  throw Error(expired() ? "an object was used after it had been destroyed" : "a reference that is needed is not set");
}

}  // namespace orbis
