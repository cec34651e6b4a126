#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace orbis {

class BattleController;

enum class Team { Player, Enemy };

/// A figure on the sand table: it walks to the nearest opponent and strikes it, over and over.
class Unit : public Component {
 public:
  static void Describe(TypeBuilder<Unit>& type);

  bool IsDead() const { return HealthPower <= 0; }
  bool IsWorking() const { return m_Working != nullptr; }

  void StartWorking();
  /// Fades out, then leaves the table.
  void DoDead();
  /// The player's units cannot be hurt.
  void OnHurt(int value);

  Team UnitTeam = Team::Player;
  Ref<orbis::BattleController> BattleController;
  Ref<Unit> Target;
  float AttackRange = 8;
  int HealthPower = 5;
  /// In the table's units a second.
  float MoveSpeed = 50;
  /// Shown on the unit at each of its strikes.
  Ref<SceneObject> FirePrefab;
  /// The parts of the unit that show it alive and dead; the dead one fades by its material's "_Color".
  Ref<SceneObject> UnitObject;
  Ref<SceneObject> DeadPrefab;

  // Templates carry these; the skirmish does not use them.
  float AttackWaitTime = 0;
  float MoveWaitTime = 0;
  float MoveRange = 12;
  Ref<SceneObject> HitPrefab;

 private:
  Routine CoUnitUpdate();
  Routine CoUnitMove();
  Routine CoUnitAttack();
  Routine CoDoDead();

  void Work(const Routine& routine);
  Vector3 WayToTarget() const;
  bool TargetInRange() const;

  RoutineHandle m_Working;
};

}  // namespace orbis
