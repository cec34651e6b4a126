#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/ecs/entity.h"

namespace orbis {

/// The dense array of one component type.
class ComponentColumn {
 public:
  virtual ~ComponentColumn() = default;
  virtual void Resize(size_t rows) = 0;
  /// `source` holds the same component type, and may be this column.
  virtual void MoveIn(size_t row, ComponentColumn& source, size_t sourceRow) = 0;
};

template <class T>
class ColumnOf final : public ComponentColumn {
 public:
  void Resize(size_t rows) override { values.resize(rows); }
  void MoveIn(size_t row, ComponentColumn& source, size_t sourceRow) override {
    values[row] = std::move(static_cast<ColumnOf&>(source).values[sourceRow]);
  }

  std::vector<T> values;
};

/// A kind of entity data. There is one for each C++ type, so its address identifies it.
struct ComponentType {
  std::unique_ptr<ComponentColumn> (*makeColumn)();
};

template <class T>
inline ComponentType componentTypeOf{
    []() -> std::unique_ptr<ComponentColumn> { return std::make_unique<ColumnOf<T>>(); }};

using ComponentTypes = std::vector<const ComponentType*>;

/// All the entities that have exactly the same component types, a row each. Rows move when entities come and go.
class Archetype {
 public:
  explicit Archetype(ComponentTypes types);

  const ComponentTypes& types() const { return m_Types; }
  size_t size() const { return m_Entities.size(); }
  std::span<const Entity> entities() const { return m_Entities; }

  template <class... Ts>
  bool Has() const {
    return (Find(&componentTypeOf<Ts>) && ...);
  }

  /// Empty when the archetype lacks the type. Writing here is not noted as a change.
  template <class T>
  std::span<T> Column() const {
    auto* column = static_cast<ColumnOf<T>*>(Find(&componentTypeOf<T>));
    return column ? std::span<T>(column->values) : std::span<T>();
  }

  /// Calls `visit(row)` for the rows created or set after `version` (see `EntityManager::version`).
  template <class Visit>
  void ForEachChangedRow(uint64_t version, Visit&& visit) const {
    if (m_LastChange <= version) return;
    for (size_t row = 0; row < m_Changes.size(); ++row) {
      if (m_Changes[row] > version) visit(row);
    }
  }

 private:
  friend class EntityManager;

  ComponentColumn* Find(const ComponentType* type) const;
  void Append(std::span<const Entity> entities, uint64_t version);
  /// The last row takes its place.
  void Remove(size_t row);
  void MarkChanged(size_t row, uint64_t version) { m_Changes[row] = m_LastChange = version; }

  ComponentTypes m_Types;
  std::vector<std::unique_ptr<ComponentColumn>> m_Columns;
  std::vector<Entity> m_Entities;
  std::vector<uint64_t> m_Changes;
  uint64_t m_LastChange = 0;
};

}  // namespace orbis
