#pragma once

#include <vector>

#include "battle/sandtable/random_selector.h"
#include "battle/sandtable/unit.h"
#include "engine/base/geometry.h"

namespace orbis {

/// Runs the sand table by itself: five heroes hold it against waves of enemies from its edges. The table is the mesh of
/// the descendant "Map", which lies in its own x-y plane; its y is the units' z.
class BattleController : public Component {
 public:
  static void Describe(TypeBuilder<BattleController>& type);

  const std::vector<Ref<Unit>>& units() const { return m_Units; }
  /// Where heroes are placed: the table without its edge zones.
  const Bounds& MoveBounds() const { return m_MoveBounds; }
  /// Measures the table anew, and answers `MoveBounds`.
  Bounds GetMapBounds();
  /// The nearest point of `MoveBounds` at the same height.
  Vector3 CheckPointValid(Vector3 point);

  /// Activates the unit and sets it to work.
  void AddUnit(Unit& unit);
  void RemoveUnit(const Unit& unit);
  void CreateNewHero() { Create(m_PlayerUnitPrefab); }
  void CreateNewEnemy() { Create(m_EnemyUnitPrefab); }
  /// Creates an enemy if there is room for one.
  void CheckCreateNewEnemy();
  /// Puts the unit at a random place of its side.
  void GenerateUnit(Unit& unit);

  /// Starts the waves and every unit afresh.
  void StartUpdate();
  void StartWorking();
  /// Sets the idle units to work.
  void UpdateUnits();

  /// Where a living unit that would step from `from` to `wanted` may stand, at least `UnitSpacing` from every other
  /// living unit: it stops at the edge of one in its way, and slips round it rather than stand stuck behind it.
  Vector3 StepClear(const Unit& unit, Vector3 from, Vector3 wanted) const;
  /// Living units of the side.
  int Standing(Team team) const;
  /// Enemies that have fallen since the table began.
  int fallen() const { return m_Fallen; }
  /// Called by a unit as it falls.
  void NoteFallen(const Unit& unit);

  // Among the living units of the other side; null when there is none.
  Unit* FindNearestEnemy(const Unit& unit) const;
  Unit* FindRandomEnemy(const Unit& unit) const;

  /// The width of the edge zones.
  float MapBorder = 5;
  /// Seconds between waves; with 0 or less there is one every frame.
  float UnitsUpdateTime = 5;
  /// Those that are fading out count too.
  int MaxEnemyUnitCount = 20;
  /// The least distance between two living units, about the width of a pawn's base.
  float UnitSpacing = 4;

 private:
  void Start() override;
  Routine CoUpdate();
  void Create(const Ref<SceneObject>& prefab);
  /// The distance from `point` to the nearest living unit besides `unit`.
  float Room(const Unit& unit, Vector3 point) const;

  std::vector<Ref<Unit>> m_Units;
  Ref<Transform> m_MapTransform;
  Ref<SceneObject> m_PlayerUnitPrefab;
  Ref<SceneObject> m_EnemyUnitPrefab;
  Bounds m_MoveBounds;
  Bounds m_MapBounds;
  RandomSelector<Bounds> m_EnemyZoneSelector;
  RoutineHandle m_CoUpdateUnits;
  int m_Fallen = 0;
};

}  // namespace orbis
