#pragma once

#include "engine/scene/component.h"

namespace orbis {

/// A placeholder that content may carry: it does nothing, and nothing reads it.
class CombineMeshes : public Component {
 public:
  bool isDestroyChildren = false;
};

}  // namespace orbis
