/*
 * Owns the systems of a world and runs them by order of creation, adjusted by their before and
 * after requests. The order is sorted lazily, at the first update after a system was added.
 * Disposal requested during an update just sets a flag: the loop skips the remaining systems, and
 * Update finishes the teardown afterwards.
 */
#include "engine/ecs/world.h"

#include "engine/base/error.h"

namespace orbis {

EntityManager& ComponentSystem::entities() const { return m_World->entities(); }

World::World(std::string name) : m_Name(std::move(name)) {}

World::~World() { Dispose(); }

EntityManager& World::entities() const {
  if (!m_Entities) throw Error("the world {} has been disposed", m_Name);
  return *m_Entities;
}

void World::Update() {
  if (!isCreated() || m_Updating) return;
  // Systems leave the list only on disposal, so a differing count is enough to show that some were
  // added. Those created during the loop below first run in the next update.
  if (m_UpdateOrder.size() != m_Systems.size()) SortSystems();
  {
    const ScopedValue updating(m_Updating, true);
    for (ComponentSystem* system : m_UpdateOrder) {
      if (!m_Disposed) Guarded([system] { system->Update(); });
    }
  }
  // This has to follow the inner block, whose end resets m_Updating; before that, Dispose would
  // return early again.
  if (m_Disposed) Dispose();
}

void World::Dispose() {
  // Set before the teardown, so that an OnDestroy cannot add systems, though it can still reach
  // the entities.
  m_Disposed = true;
  if (m_Updating) return;
  m_UpdateOrder.clear();
  while (!m_Systems.empty()) {
    const std::unique_ptr<ComponentSystem> system = std::move(m_Systems.back());
    m_Systems.pop_back();
    Guarded([&] { system->OnDestroy(); });
  }
  m_Entities.reset();
}

ComponentSystem& World::AddSystem(std::unique_ptr<ComponentSystem> system) {
  if (!isCreated()) throw Error("the world {} has been disposed", m_Name);
  system->m_World = this;
  // Runs before the system joins the list, so systems it creates here come earlier in the list and
  // are destroyed later. It must not ask for its own type here: it cannot be found yet, and
  // another would be created without end.
  system->OnCreate();
  return *m_Systems.emplace_back(std::move(system));
}

ComponentSystem* World::FindSystem(std::type_index type) const {
  for (const auto& owned : m_Systems) {
    ComponentSystem& system = *owned;
    // Compares the exact dynamic type, so asking for a base class does not find a derived system.
    if (type == typeid(system)) return &system;
  }
  return nullptr;
}

bool World::MustPrecede(const ComponentSystem& first, const ComponentSystem& second) {
  const auto names = [](const std::vector<std::type_index>& types, const ComponentSystem& system) {
    return std::find(types.begin(), types.end(), typeid(system)) != types.end();
  };
  return names(first.m_Before, second) || names(second.m_After, first);
}

void World::SortSystems() {
  std::vector<ComponentSystem*> waiting;
  for (const auto& system : m_Systems) waiting.push_back(system.get());
  const auto isReady = [&](const ComponentSystem* system) {
    return std::none_of(waiting.begin(), waiting.end(),
                        [&](const ComponentSystem* other) { return MustPrecede(*other, *system); });
  };

  m_UpdateOrder.clear();
  while (!waiting.empty()) {
    // Takes the earliest created system that no waiting one must precede. With A, B, C created in
    // that order and A after C, A is blocked, so the result is B, C, A.
    const auto next = std::find_if(waiting.begin(), waiting.end(), isReady);
    // The order left behind is too short, so the next Update sorts, and throws, again.
    if (next == waiting.end()) throw Error("the systems of the world {} wait for each other in a circle", m_Name);
    m_UpdateOrder.push_back(*next);
    waiting.erase(next);
  }
}

}  // namespace orbis
