/*
 * Runs deferred commands, then recomposes LocalToWorld for rows that changed since the last run.
 * The barrier is ordered before the transforms, so entities that its commands add get their matrix
 * in the same world update.
 */
#include "engine/ecs/transform_system.h"

#include "engine/base/error.h"
#include "engine/ecs/world.h"

namespace orbis {
namespace {

// A column that the archetype lacks is an empty span, and the default of T stands in: without
// NonUniformScale the scale is 1 on each axis.
template <class T>
auto ValueOrDefault(std::span<T> column, size_t row) {
  return column.empty() ? T().value : column[row].value;
}

}  // namespace

void EndFrameBarrier::OnUpdate() {
  // The list is swapped out first, so a command that defers another adds it to the fresh list for
  // the next update and does not grow the one being walked. Each command is guarded on its own, so
  // a failure does not hold up the rest.
  for (const Command& command : std::exchange(m_Commands, {})) Guarded([&] { command(entities()); });
}

void EndFrameTransformSystem::OnCreate() {
  world().GetOrCreateSystem<EndFrameBarrier>();
  UpdateAfter<EndFrameBarrier>();
}

void EndFrameTransformSystem::OnUpdate() {
  entities().ForEachArchetype<LocalToWorld>([this](const Archetype& archetype) {
    const auto positions = archetype.Column<Position>();
    const auto rotations = archetype.Column<Rotation>();
    const auto scales = archetype.Column<NonUniformScale>();
    const auto matrices = archetype.Column<LocalToWorld>();
    // An entity with none of the three keeps whatever matrix it was given directly.
    if (positions.empty() && rotations.empty() && scales.empty()) return;
    archetype.ForEachChangedRow(m_SeenVersion, [&](size_t row) {
      matrices[row].value =
          ComposeMatrix(ValueOrDefault(positions, row), ValueOrDefault(rotations, row), ValueOrDefault(scales, row));
    });
  });
  m_SeenVersion = entities().version();
}

}  // namespace orbis
