#pragma once

#include <typeindex>
#include <vector>

namespace orbis {

class EntityManager;
class World;

/// Work that a world does on its entities once a frame. Made by `World::GetOrCreateSystem`.
class ComponentSystem {
 public:
  virtual ~ComponentSystem() = default;

  World& world() const { return *m_World; }
  EntityManager& entities() const;
  void Update() { OnUpdate(); }

 protected:
  /// For the constructor or `OnCreate`. An order against a system that the world lacks has no effect.
  template <class Other>
  void UpdateAfter() {
    m_After.emplace_back(typeid(Other));
  }
  template <class Other>
  void UpdateBefore() {
    m_Before.emplace_back(typeid(Other));
  }

 private:
  friend class World;

  /// The place to fetch the systems that this one needs.
  virtual void OnCreate() {}
  virtual void OnUpdate() {}
  /// The entities, and the systems created earlier, are still there.
  virtual void OnDestroy() {}

  World* m_World = nullptr;
  std::vector<std::type_index> m_After;
  std::vector<std::type_index> m_Before;
};

}  // namespace orbis
