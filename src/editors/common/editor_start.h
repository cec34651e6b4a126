#pragma once

#include "engine/scene/routine.h"

namespace orbis {

/// Ends once the root has its Lua state. If there is no root, it brings one up from the scene "Init", in editor mode,
/// so that the game itself does not start.
Routine CoStartFramework();

/// Ends once content can be loaded from bundles. A scene that runs without the root opens them itself.
Routine CoStartBundles();

}  // namespace orbis
