#pragma once

#include <algorithm>
#include <unordered_map>

#include "engine/base/scoped_value.h"
#include "engine/ecs/archetype.h"

namespace orbis {

/// Owns the entities of a world and their data.
///
/// A component type is any plain struct. One that declares `static constexpr bool kShared = true` and `==` is stored
/// once for each distinct value, for the life of the manager. One that declares `using Companion = Other` brings
/// `Other` along, which is how systems get room for what they derive from it.
///
/// Reading or writing what an entity does not have throws, as does adding or removing anything during a walk.
class EntityManager {
 public:
  size_t entityCount() const { return m_Slots.size() - m_FreeSlots.size(); }
  /// Grows with every creation and every write.
  uint64_t version() const { return m_Version; }

  /// The same set of types, in any order, gives the same archetype.
  template <class... Ts>
  Archetype& CreateArchetype() {
    ComponentTypes types;
    (AppendType<Ts>(types), ...);
    return ArchetypeOf(std::move(types));
  }

  Entity CreateEntity(Archetype& archetype);
  /// Fills `entities` with new ones, whose components have their default values.
  void CreateEntities(Archetype& archetype, std::span<Entity> entities);
  /// Those that no longer exist are passed over.
  void DestroyEntities(std::span<const Entity> entities);
  void DestroyEntity(Entity entity) { DestroyEntities({&entity, 1}); }
  bool Exists(Entity entity) const;

  template <class T>
  bool HasComponent(Entity entity) const {
    return Exists(entity) && m_Slots[entity.index].archetype->Find(StoredType<T>());
  }

  /// Valid until entities or components are next added or removed.
  template <class T>
  const T& GetComponent(Entity entity) const {
    if constexpr (IsShared<T>()) {
      return GetShared(Cell<Shared<T>>(entity));
    } else {
      return Cell<T>(entity);
    }
  }

  template <class T>
  void SetComponent(Entity entity, const T& value) {
    if constexpr (IsShared<T>()) {
      Cell<Shared<T>>(entity) = Share(value);
    } else {
      Cell<T>(entity) = value;
    }
    const Slot& slot = m_Slots[entity.index];
    slot.archetype->MarkChanged(slot.row, ++m_Version);
  }

  /// Only sets the value when the entity has the type already.
  template <class T>
  void AddComponent(Entity entity, T value = {}) {
    ComponentTypes types = SlotOf(entity).archetype->types();
    AppendType<T>(types);
    MoveTo(entity, ArchetypeOf(std::move(types)));
    SetComponent(entity, value);
  }

  template <class T>
  void RemoveComponent(Entity entity) {
    ComponentTypes types = SlotOf(entity).archetype->types();
    std::erase(types, StoredType<T>());
    MoveTo(entity, ArchetypeOf(std::move(types)));
  }

  template <class T>
  const T& GetShared(Shared<T> shared) const {
    return SharedValues<T>()[shared.index];
  }

  /// Calls `visit(archetype)` for each archetype that has all of `Ts`; name a shared type as `Shared<T>`.
  template <class... Ts, class Visit>
  void ForEachArchetype(Visit&& visit) {
    const ScopedValue walking(m_Walking, true);
    for (size_t i = 0; i < m_Archetypes.size(); ++i) {
      const Archetype& archetype = *m_Archetypes[i];
      if (archetype.Has<Ts...>()) visit(archetype);
    }
  }

  /// Calls `visit(entity, components...)` for each entity that has all of `Ts`.
  template <class... Ts, class Visit>
  void ForEach(Visit&& visit) {
    ForEachArchetype<Ts...>([&](const Archetype& archetype) {
      const auto walk = [&](std::span<const Ts>... columns) {
        for (size_t row = 0; row < archetype.size(); ++row) visit(archetype.entities()[row], columns[row]...);
      };
      walk(archetype.Column<Ts>()...);
    });
  }

 private:
  struct Slot {
    Archetype* archetype = nullptr;
    uint32_t row = 0;
    uint32_t generation = 1;
  };

  template <class T>
  static constexpr bool IsShared() {
    return requires { requires T::kShared; };
  }

  template <class T>
  static const ComponentType* StoredType() {
    return &componentTypeOf<std::conditional_t<IsShared<T>(), Shared<T>, T>>;
  }

  template <class T>
  static void AppendType(ComponentTypes& types) {
    types.push_back(StoredType<T>());
    if constexpr (requires { typename T::Companion; }) AppendType<typename T::Companion>(types);
  }

  template <class T>
  T& Cell(Entity entity) const {
    const Slot& slot = SlotOf(entity);
    return static_cast<ColumnOf<T>&>(RequireColumn(slot, &componentTypeOf<T>)).values[slot.row];
  }

  template <class T>
  std::vector<T>& SharedValues() const {
    return static_cast<ColumnOf<T>&>(SharedColumn(&componentTypeOf<T>)).values;
  }

  template <class T>
  Shared<T> Share(const T& value) {
    std::vector<T>& values = SharedValues<T>();
    const size_t index = std::find(values.begin(), values.end(), value) - values.begin();
    if (index == values.size()) values.push_back(value);
    return {static_cast<uint32_t>(index)};
  }

  const Slot& SlotOf(Entity entity) const;
  static ComponentColumn& RequireColumn(const Slot& slot, const ComponentType* type);
  ComponentColumn& SharedColumn(const ComponentType* type) const;
  Archetype& ArchetypeOf(ComponentTypes types);
  void MoveTo(Entity entity, Archetype& target);
  void RemoveRow(const Slot& slot);
  void RequireNotWalking() const;

  std::vector<std::unique_ptr<Archetype>> m_Archetypes;
  std::vector<Slot> m_Slots;
  std::vector<uint32_t> m_FreeSlots;
  mutable std::unordered_map<const ComponentType*, std::unique_ptr<ComponentColumn>> m_SharedValues;
  uint64_t m_Version = 0;
  bool m_Walking = false;
};

}  // namespace orbis
