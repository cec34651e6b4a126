/*
 * Offers the current engine's screen to reflection as static properties with getters alone; each
 * read looks the engine up anew, so it follows later changes of size, insets or orientation.
 */
#include "engine/scene/screen.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {

void Screen::Describe(TypeBuilder<Screen>& type) {
  type.StaticProperty("width", [] { return Engine::current().screen().size.x; })
      .StaticProperty("height", [] { return Engine::current().screen().size.y; })
      .StaticProperty("dpi", [] { return Engine::current().screen().dpi; })
      .StaticProperty("safeArea", [] { return Engine::current().screen().safeArea(); })
      .StaticProperty("orientation", [] { return Engine::current().screen().orientation; });
}

}  // namespace orbis
