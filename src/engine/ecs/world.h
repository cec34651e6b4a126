#pragma once

#include <string>

#include "engine/ecs/component_system.h"
#include "engine/ecs/entity_manager.h"

namespace orbis {

/// A set of entities and the systems that work on them.
class World {
 public:
  explicit World(std::string name);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  const std::string& name() const { return m_Name; }
  /// False once disposed.
  bool isCreated() const { return m_Entities && !m_Disposed; }
  /// Throws once disposed.
  EntityManager& entities() const;

  /// A system whose creation throws is not kept.
  template <class T>
  T& GetOrCreateSystem() {
    if (T* existing = GetExistingSystem<T>()) return *existing;
    return static_cast<T&>(AddSystem(std::make_unique<T>()));
  }

  template <class T>
  T* GetExistingSystem() const {
    return static_cast<T*>(FindSystem(typeid(T)));
  }

  /// Updates each system once: in the order of creation, but for what they ask with `UpdateAfter` and `UpdateBefore`.
  /// An error of one system is reported and the rest go on; orders that contradict each other throw.
  void Update();
  /// Destroys the systems, last first, and then the entities. During an update it waits for the running system.
  void Dispose();

 private:
  ComponentSystem& AddSystem(std::unique_ptr<ComponentSystem> system);
  ComponentSystem* FindSystem(std::type_index type) const;
  static bool MustPrecede(const ComponentSystem& first, const ComponentSystem& second);
  void SortSystems();

  std::string m_Name;
  std::unique_ptr<EntityManager> m_Entities = std::make_unique<EntityManager>();
  std::vector<std::unique_ptr<ComponentSystem>> m_Systems;
  std::vector<ComponentSystem*> m_UpdateOrder;
  bool m_Updating = false;
  bool m_Disposed = false;
};

}  // namespace orbis
