/*
 * Drives a figure by one coroutine at a time: walk to the nearest opponent, strike, repeat, and in
 * the end fade and leave. StartWorking picks the loop or the death, and Work stops the routine
 * held so far before it starts the next. The striker, not the victim, notices a death: it lowers
 * the target's health through OnHurt, tests it, and calls DoDead on the target.
 */
#include "battle/sandtable/unit.h"

#include "battle/sandtable/battle_controller.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

constexpr float kStrikeSeconds = 2;
constexpr float kFadePerFrame = 0.01f;
constexpr float kFadedAlpha = 0.1f;

}  // namespace

void Unit::Describe(TypeBuilder<Unit>& type) {
  type.NotExported()
      .Field("UnitTeam", &Unit::UnitTeam)
      .Field("BattleController", &Unit::BattleController)
      .Field("AttackRange", &Unit::AttackRange)
      .Field("HealthPower", &Unit::HealthPower)
      .Field("AttackWaitTime", &Unit::AttackWaitTime)
      .Field("MoveWaitTime", &Unit::MoveWaitTime)
      .Field("MoveSpeed", &Unit::MoveSpeed)
      .Field("MoveRange", &Unit::MoveRange)
      .Field("FirePrefab", &Unit::FirePrefab)
      .Field("HitPrefab", &Unit::HitPrefab)
      .Field("DeadPrefab", &Unit::DeadPrefab)
      .Field("UnitObject", &Unit::UnitObject)
      .Field("Target", &Unit::Target);
}

void Unit::StartWorking() { Work(IsDead() ? CoDoDead() : CoUnitUpdate()); }
void Unit::DoDead() { Work(CoDoDead()); }

void Unit::OnHurt(int value) {
  // Only lowers the count; starting the death is left to the striker. With the default 5 health
  // and 1 lost a strike, the fifth strike kills.
  if (UnitTeam == Team::Enemy) HealthPower -= value;
}

Routine Unit::CoUnitUpdate() {
  while (!IsDead()) {
    co_await CoUnitMove();
    co_await CoUnitAttack();
    co_await NextFrame();
  }
}

Routine Unit::CoUnitMove() {
  Target = BattleController->FindNearestEnemy(*this);
  if (!Target) co_await NextFrame();
  while (Target && !Target->IsDead() && !TargetInRange()) {
    const Vector3 here = transform().localPosition();
    // The step is scaled by the frame's time: 50 units a second over a frame of 0.02 seconds moves
    // the unit by 1.
    const Vector3 next = here + Normalized(WayToTarget()) * MoveSpeed * Time().deltaTime();
    transform().SetLocalPosition(BattleController->StepClear(*this, here, {next.x, 0, next.z}));
    co_await NextFrame();
  }
}

Routine Unit::CoUnitAttack() {
  // Looked up again, as the walk may have ended because its target died.
  Target = BattleController->FindNearestEnemy(*this);
  if (Target && TargetInRange()) {
    Target->OnHurt(1);
    if (FirePrefab) {
      SceneObject& fire = Instantiate(*FirePrefab, &transform());
      fire.transform().SetLocalPosition({});
      Destroy(fire, kStrikeSeconds);
    }
    // Target is cleared first, so this unit has let go of the victim when its death begins.
    if (Target->IsDead()) std::exchange(Target, nullptr)->DoDead();
    co_await Seconds(kStrikeSeconds);
  }
  co_await NextFrame();
}

Routine Unit::CoDoDead() {
  if (BattleController) BattleController->NoteFallen(*this);
  if (UnitObject) UnitObject->SetActive(false);
  if (DeadPrefab) DeadPrefab->SetActive(true);
  // A unit without a body to fade must still leave, or it would hold an enemy's place for good.
  if (auto* body = DeadPrefab ? DeadPrefab->GetComponent<MeshRenderer>() : nullptr) {
    const Ref<Material> material = body->material();
    Console::Info(material->name());
    // From an alpha of 1 this takes about 90 frames, whatever their length; a material already at
    // 0.1 or less skips the fade.
    for (Color color = material->color(); color.a > kFadedAlpha;) {
      color.a -= kFadePerFrame;
      material->SetMainColor(color);
      co_await NextFrame();
    }
  }
  Destroy(object());
  if (BattleController) BattleController->RemoveUnit(*this);
}

void Unit::Work(const Routine& routine) {
  StopCoroutine(m_Working);
  m_Working = StartCoroutine(routine);
}

Vector3 Unit::WayToTarget() const { return Target->transform().localPosition() - transform().localPosition(); }
bool Unit::TargetInRange() const { return glm::length(WayToTarget()) < AttackRange; }

}  // namespace orbis
