#include "engine/ecs/worlds.h"

#include "engine/base/error.h"
#include "engine/scene/engine.h"

namespace orbis {

Worlds& Worlds::Get() { return Service<Worlds>(); }

Worlds::Worlds() {
  Engine::current().On(FramePhase::Animation).Subscribe([this] { Update(); });
}

void Worlds::Update() {
  // By index and with a hold on the world, as a system may change the list.
  for (size_t i = 0; i < updated.size(); ++i) {
    if (const std::shared_ptr<World> world = updated[i]) Guarded([&] { world->Update(); });
  }
}

}  // namespace orbis
