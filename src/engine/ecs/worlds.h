#pragma once

#include "engine/ecs/world.h"

namespace orbis {

/// Which worlds the running engine knows of.
class Worlds {
 public:
  static Worlds& Get();

  Worlds();

  /// The one that a `SceneObjectEntity` joins; may be null.
  std::shared_ptr<World> active;
  /// Those that are updated each frame, after the components' `Update` and before their `LateUpdate`.
  std::vector<std::shared_ptr<World>> updated;

 private:
  void Update();
};

}  // namespace orbis
