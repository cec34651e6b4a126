/*
 * Keeps one column for each component type, in step with the entity and change lists, so that a
 * row number means the same entity in all of them.
 */
#include "engine/ecs/archetype.h"

namespace orbis {

Archetype::Archetype(ComponentTypes types) : m_Types(std::move(types)) {
  for (const ComponentType* type : m_Types) m_Columns.push_back(type->makeColumn());
}

ComponentColumn* Archetype::Find(const ComponentType* type) const {
  for (size_t i = 0; i < m_Types.size(); ++i) {
    if (m_Types[i] == type) return m_Columns[i].get();
  }
  return nullptr;
}

void Archetype::Append(std::span<const Entity> entities, uint64_t version) {
  m_Entities.insert(m_Entities.end(), entities.begin(), entities.end());
  // `size()` counts `m_Entities`, so the insert above has to come first; only the new rows get
  // `version`.
  m_Changes.resize(size(), version);
  m_LastChange = version;
  for (const auto& column : m_Columns) column->Resize(size());
}

void Archetype::Remove(size_t row) {
  const size_t last = size() - 1;
  for (const auto& column : m_Columns) {
    // Skipped for the last row, which would otherwise be moved onto itself.
    if (row != last) column->MoveIn(row, *column, last);
    column->Resize(last);
  }
  m_Entities[row] = m_Entities[last];
  m_Entities.pop_back();
  m_Changes[row] = m_Changes[last];
  m_Changes.pop_back();
}

}  // namespace orbis
