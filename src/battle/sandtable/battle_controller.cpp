#include "battle/sandtable/battle_controller.h"

#include "core/helpers/engine_extend.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

constexpr int kHeroes = 5;
constexpr int kEnemiesPerWave = 4;

bool IsOpponent(const Ref<Unit>& other, const Unit& unit) {
  return other && other->UnitTeam != unit.UnitTeam && !other->IsDead();
}

}  // namespace

void BattleController::Describe(TypeBuilder<BattleController>& type) {
  type.NotExported()
      .Field("MapBorder", &BattleController::MapBorder)
      .Field("UnitsUpdateTime", &BattleController::UnitsUpdateTime)
      .Field("MaxEnemyUnitCount", &BattleController::MaxEnemyUnitCount)
      .Stored("_Units", &BattleController::m_Units)
      .Stored("_MapTransform", &BattleController::m_MapTransform)
      .Stored("_PlayerUnitPrefab", &BattleController::m_PlayerUnitPrefab)
      .Stored("_EnemyUnitPrefab", &BattleController::m_EnemyUnitPrefab)
      .Stored("_MoveBounds", &BattleController::m_MoveBounds)
      .Stored("_MapBounds", &BattleController::m_MapBounds)
      .Property("MoveBounds", &BattleController::MoveBounds);
}

Bounds BattleController::GetMapBounds() {
  const auto* table = OrbisEngineExtend::FindChildByName<MeshFilter>(transform(), "Map");
  if (!table || !table->sharedMesh()) return m_MoveBounds;
  const Bounds& flat = table->sharedMesh()->bounds();
  const Vector3 min(flat.min().x, flat.min().y, flat.min().y);
  const Vector3 max(flat.max().x, flat.max().y, flat.max().y);
  const Vector3 border(MapBorder, 0, MapBorder);
  const Vector3 innerMin = min + border;
  const Vector3 innerMax = max - border;
  m_MapBounds = Bounds::FromMinMax(min, max);
  m_MoveBounds = Bounds::FromMinMax(innerMin, innerMax);

  m_EnemyZoneSelector.Clear();
  m_EnemyZoneSelector.Add(Bounds::FromMinMax(min, {innerMin.x, max.y, max.z}), 1);
  m_EnemyZoneSelector.Add(Bounds::FromMinMax({innerMax.x, min.y, min.z}, max), 1);
  m_EnemyZoneSelector.Add(Bounds::FromMinMax(min, {max.x, max.y, innerMin.z}), 1);
  m_EnemyZoneSelector.Add(Bounds::FromMinMax({min.x, min.y, innerMax.z}, max), 1);
  return m_MoveBounds;
}

Vector3 BattleController::CheckPointValid(Vector3 point) {
  const Bounds bounds = GetMapBounds();
  const Vector3 inside = glm::min(glm::max(point, bounds.min()), bounds.max());
  return {inside.x, point.y, inside.z};
}

void BattleController::AddUnit(Unit& unit) {
  if (std::find(m_Units.begin(), m_Units.end(), &unit) != m_Units.end()) return;
  unit.object().SetActive(true);
  m_Units.emplace_back(unit);
  unit.BattleController = this;
  unit.StartWorking();
}

void BattleController::RemoveUnit(const Unit& unit) {
  std::erase_if(m_Units, [&](const Ref<Unit>& listed) { return !listed || listed == &unit; });
}

void BattleController::CheckCreateNewEnemy() {
  const auto isEnemy = [](const Ref<Unit>& unit) { return unit && unit->UnitTeam == Team::Enemy; };
  if (std::count_if(m_Units.begin(), m_Units.end(), isEnemy) < MaxEnemyUnitCount) CreateNewEnemy();
}

void BattleController::GenerateUnit(Unit& unit) {
  const Bounds zone = unit.UnitTeam == Team::Enemy ? m_EnemyZoneSelector.Select(false) : m_MoveBounds;
  Random& random = Engine::current().random();
  unit.transform().SetLocalPosition(
      {random.Range(zone.min().x, zone.max().x), 0, random.Range(zone.min().z, zone.max().z)});
  unit.transform().SetLocalRotation({});
}

void BattleController::StartUpdate() {
  StopCoroutine(m_CoUpdateUnits);
  m_CoUpdateUnits = StartCoroutine(CoUpdate());
  StartWorking();
}

void BattleController::StartWorking() {
  for (const Ref<Unit>& unit : std::vector(m_Units)) {
    if (unit) unit->StartWorking();
  }
}

void BattleController::UpdateUnits() {
  for (const Ref<Unit>& unit : std::vector(m_Units)) {
    if (unit && !unit->IsWorking()) unit->StartWorking();
  }
}

Unit* BattleController::FindNearestEnemy(const Unit& unit) const {
  Unit* nearest = nullptr;
  float best = kInfinity;
  for (const Ref<Unit>& other : m_Units) {
    if (!IsOpponent(other, unit)) continue;
    const float distance = SqrLength(other->transform().localPosition() - unit.transform().localPosition());
    if (distance >= best) continue;
    best = distance;
    nearest = other.get();
  }
  return nearest;
}

Unit* BattleController::FindRandomEnemy(const Unit& unit) const {
  RandomSelector<Unit*> opponents;
  for (const Ref<Unit>& other : m_Units) {
    if (IsOpponent(other, unit)) opponents.Add(other.get(), 1);
  }
  return opponents.Select(false);
}

void BattleController::Start() {
  GetMapBounds();
  for (Unit* unit : object().GetComponentsInChildren<Unit>()) AddUnit(*unit);
  for (int hero = 0; hero < kHeroes; ++hero) CreateNewHero();
  StartUpdate();
}

Routine BattleController::CoUpdate() {
  for (float timeLeft = UnitsUpdateTime;;) {
    if (timeLeft <= 0) {
      for (int enemy = 0; enemy < kEnemiesPerWave; ++enemy) CheckCreateNewEnemy();
      timeLeft = UnitsUpdateTime;
    }
    timeLeft -= Time().deltaTime();
    co_await NextFrame();
  }
}

void BattleController::Create(const Ref<SceneObject>& prefab) {
  if (!prefab || !prefab->GetComponent<Unit>())
    throw Error("the sand table \"{}\" needs templates with a Unit", name());
  Unit& unit = Instantiate(*prefab->GetComponent<Unit>(), m_MapTransform.get());
  unit.transform().SetLocalScale(Vector3(1));
  GenerateUnit(unit);
  AddUnit(unit);
}

}  // namespace orbis
