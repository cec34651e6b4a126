/*
 * Maps entity handles to rows of archetypes through slots. A handle's index picks the slot, which
 * tells the archetype and row, and its generation must match the slot's. Changing an entity's set
 * of types moves its row to another archetype, and whatever moves a row must also correct the slot
 * that points at it.
 */
#include "engine/ecs/entity_manager.h"

#include "engine/base/error.h"

namespace orbis {

Entity EntityManager::CreateEntity(Archetype& archetype) {
  Entity entity;
  CreateEntities(archetype, {&entity, 1});
  return entity;
}

void EntityManager::CreateEntities(Archetype& archetype, std::span<Entity> entities) {
  RequireNotWalking();
  // Taken before `Append`, which adds the rows in this same order.
  auto row = static_cast<uint32_t>(archetype.size());
  for (Entity& entity : entities) {
    if (m_FreeSlots.empty()) {
      entity.index = static_cast<uint32_t>(m_Slots.size());
      m_Slots.emplace_back();
    } else {
      entity.index = m_FreeSlots.back();
      m_FreeSlots.pop_back();
    }
    Slot& slot = m_Slots[entity.index];
    slot.archetype = &archetype;
    slot.row = row++;
    entity.generation = slot.generation;
  }
  archetype.Append(entities, ++m_Version);
}

void EntityManager::DestroyEntities(std::span<const Entity> entities) {
  RequireNotWalking();
  // From the back, so that an archetype's own list of entities can be passed.
  for (size_t i = entities.size(); i-- > 0;) {
    const Entity entity = entities[i];
    if (!Exists(entity)) continue;
    Slot& slot = m_Slots[entity.index];
    RemoveRow(slot);
    slot.archetype = nullptr;
    // Handles to the old entity stop matching once the slot is reused: after {3, 1} is destroyed,
    // slot 3 gives out {3, 2}.
    ++slot.generation;
    m_FreeSlots.push_back(entity.index);
  }
}

bool EntityManager::Exists(Entity entity) const {
  if (entity.index >= m_Slots.size()) return false;
  const Slot& slot = m_Slots[entity.index];
  return slot.archetype && slot.generation == entity.generation;
}

const EntityManager::Slot& EntityManager::SlotOf(Entity entity) const {
  if (!Exists(entity)) throw Error("entity {} does not exist", entity.index);
  return m_Slots[entity.index];
}

ComponentColumn& EntityManager::RequireColumn(const Slot& slot, const ComponentType* type) {
  ComponentColumn* column = slot.archetype->Find(type);
  if (!column) throw Error("entity {} has no such component", slot.archetype->entities()[slot.row].index);
  return *column;
}

ComponentColumn& EntityManager::SharedColumn(const ComponentType* type) const {
  auto& column = m_SharedValues[type];
  if (!column) {
    column = type->makeColumn();
    // Puts the default value at index 0, which is what a new row's `Shared` holds.
    column->Resize(1);
  }
  return *column;
}

Archetype& EntityManager::ArchetypeOf(ComponentTypes types) {
  // Sorted and without repeats, equal sets compare equal as vectors. Repeats arise when a
  // companion is also named, or a type is added twice.
  std::sort(types.begin(), types.end(), std::less<>());
  types.erase(std::unique(types.begin(), types.end()), types.end());
  for (const auto& archetype : m_Archetypes) {
    if (archetype->types() == types) return *archetype;
  }
  return *m_Archetypes.emplace_back(std::make_unique<Archetype>(std::move(types)));
}

void EntityManager::MoveTo(Entity entity, Archetype& target) {
  Slot& slot = m_Slots[entity.index];
  // Comes before the walking check, so adding a type that the entity already has works during a
  // walk.
  if (slot.archetype == &target) return;
  RequireNotWalking();

  const auto row = static_cast<uint32_t>(target.size());
  // The entity has a row in both archetypes until `RemoveRow`, since its values are moved out of
  // the old one. Types that only the target has keep their defaults.
  target.Append({&entity, 1}, ++m_Version);
  for (const ComponentType* type : target.types()) {
    if (ComponentColumn* source = slot.archetype->Find(type)) target.Find(type)->MoveIn(row, *source, slot.row);
  }
  RemoveRow(slot);
  slot.archetype = &target;
  slot.row = row;
}

void EntityManager::RemoveRow(const Slot& slot) {
  // Must precede `Remove`, while `back()` is still the entity about to fill the gap. Removing row
  // 1 of 5 sets the slot of the entity in row 4 to row 1.
  m_Slots[slot.archetype->entities().back().index].row = slot.row;
  slot.archetype->Remove(slot.row);
}

void EntityManager::RequireNotWalking() const {
  if (m_Walking) throw Error("entities and components cannot be added or removed during a walk over them");
}

}  // namespace orbis
