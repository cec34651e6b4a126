#pragma once

#include "core/picking/touchable.h"

namespace orbis {

/// A touchable part of a scene that opens at some level.
class UnlockRegion : public TouchableObject {
 public:
  int unlockLevel = 0;
};

}  // namespace orbis
