/*
 * Runs the sand table: it measures the ground, keeps the list of units, places new ones and
 * answers their questions about room and opponents. Start measures first, because placing needs
 * the bounds and the enemy zones, then takes in the units already below it, creates the heroes and
 * starts the waves. New units pass through Create, which places them before AddUnit lists them and
 * sets them to work. Distances are taken between local positions, so they mean something only for
 * units whose parents share one frame.
 */
#include "battle/sandtable/battle_controller.h"

#include <algorithm>
#include <tuple>

#include "core/scene/name_search.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

constexpr int kHeroes = 5;
constexpr int kEnemiesPerWave = 4;
// Caps the search for a free place, so that a full table cannot hold up the frame.
constexpr int kPlacingDraws = 12;
/// Nearer than this, two places count as one.
constexpr float kTouching = 1e-4f;

bool IsOpponent(const Ref<Unit>& other, const Unit& unit) {
  return other && other->UnitTeam != unit.UnitTeam && !other->IsDead();
}

}  // namespace

// The registered names are strings of their own, such as "_Units" for m_Units, so renaming a
// member does not change them.
void BattleController::Describe(TypeBuilder<BattleController>& type) {
  type.NotExported()
      .Field("MapBorder", &BattleController::MapBorder)
      .Field("UnitsUpdateTime", &BattleController::UnitsUpdateTime)
      .Field("MaxEnemyUnitCount", &BattleController::MaxEnemyUnitCount)
      .Field("UnitSpacing", &BattleController::UnitSpacing)
      .Stored("_Units", &BattleController::m_Units)
      .Stored("_MapTransform", &BattleController::m_MapTransform)
      .Stored("_PlayerUnitPrefab", &BattleController::m_PlayerUnitPrefab)
      .Stored("_EnemyUnitPrefab", &BattleController::m_EnemyUnitPrefab)
      .Stored("_MoveBounds", &BattleController::m_MoveBounds)
      .Stored("_MapBounds", &BattleController::m_MapBounds)
      .Property("MoveBounds", &BattleController::MoveBounds)
      .Property("fallen", &BattleController::fallen)
      .Method("Standing", &BattleController::Standing);
}

Bounds BattleController::GetMapBounds() {
  const auto* table = FindChildByName<MeshFilter>(transform(), "Map");
  // Without a mesh to measure, the bounds and the enemy zones stay as they were.
  if (!table || !table->sharedMesh()) return m_MoveBounds;
  const Bounds& flat = table->sharedMesh()->bounds();
  const Vector3 min(flat.min().x, flat.min().y, flat.min().y);
  const Vector3 max(flat.max().x, flat.max().y, flat.max().y);
  const Vector3 border(MapBorder, 0, MapBorder);
  const Vector3 innerMin = min + border;
  const Vector3 innerMax = max - border;
  m_MapBounds = Bounds::FromMinMax(min, max);
  m_MoveBounds = Bounds::FromMinMax(innerMin, innerMax);

  // Enemies come from four strips along the edges, each drawn with the same weight. For a table
  // from -50 to 50 and a border of 5, the first covers x from -50 to -45 over the full depth. The
  // strips overlap in the corners, and they are cleared first because this method runs again with
  // every measurement.
  m_EnemyZoneSelector.Clear();
  m_EnemyZoneSelector.Add(Bounds::FromMinMax(min, {innerMin.x, max.y, max.z}), 1);
  m_EnemyZoneSelector.Add(Bounds::FromMinMax({innerMax.x, min.y, min.z}, max), 1);
  m_EnemyZoneSelector.Add(Bounds::FromMinMax(min, {max.x, max.y, innerMin.z}), 1);
  m_EnemyZoneSelector.Add(Bounds::FromMinMax({min.x, min.y, innerMax.z}, max), 1);
  return m_MoveBounds;
}

// Measures the table on each call, so a changed MapBorder counts at once. Height is not clamped.
Vector3 BattleController::CheckPointValid(Vector3 point) {
  const Bounds bounds = GetMapBounds();
  const Vector3 inside = glm::min(glm::max(point, bounds.min()), bounds.max());
  return {inside.x, point.y, inside.z};
}

void BattleController::AddUnit(Unit& unit) {
  // A unit already listed is left as it is and not started again.
  if (std::find(m_Units.begin(), m_Units.end(), &unit) != m_Units.end()) return;
  unit.object().SetActive(true);
  m_Units.emplace_back(unit);
  unit.BattleController = this;
  unit.StartWorking();
}

void BattleController::RemoveUnit(const Unit& unit) {
  // Entries whose unit no longer exists are dropped along with the one asked for.
  std::erase_if(m_Units, [&](const Ref<Unit>& listed) { return !listed || listed == &unit; });
}

// Counts listed enemies, dead ones included, until they are removed. With a limit of 20 and 18
// listed, the first two of a wave's four calls create one each and the others nothing.
void BattleController::CheckCreateNewEnemy() {
  const auto isEnemy = [](const Ref<Unit>& unit) { return unit && unit->UnitTeam == Team::Enemy; };
  if (std::count_if(m_Units.begin(), m_Units.end(), isEnemy) < MaxEnemyUnitCount) CreateNewEnemy();
}

void BattleController::GenerateUnit(Unit& unit) {
  const Bounds zone = unit.UnitTeam == Team::Enemy ? m_EnemyZoneSelector.Select(false) : m_MoveBounds;
  Random& random = Engine::current().random();
  // A few draws find room for a new unit on all but a crowded table, where the roomiest of them has to do.
  Vector3 best;
  // Below any real distance, so the first draw is always taken. On an empty table its room is
  // infinite and the loop ends there.
  float bestRoom = -1;
  for (int draw = 0; draw < kPlacingDraws && bestRoom < UnitSpacing; ++draw) {
    const Vector3 place(random.Range(zone.min().x, zone.max().x), 0, random.Range(zone.min().z, zone.max().z));
    const float room = Room(unit, place);
    if (room > bestRoom) std::tie(best, bestRoom) = std::pair(place, room);
  }
  unit.transform().SetLocalPosition(best);
  unit.transform().SetLocalRotation({});
}

float BattleController::Room(const Unit& unit, Vector3 point) const {
  float room = kInfinity;
  for (const Ref<Unit>& other : m_Units) {
    if (!other || other.get() == &unit || other->IsDead()) continue;
    const Vector3 apart = point - other->transform().localPosition();
    room = std::min(room, glm::length(Vector3(apart.x, 0, apart.z)));
  }
  return room;
}

Vector3 BattleController::StepClear(const Unit& unit, Vector3 from, Vector3 wanted) const {
  // Measured once, before the loop changes `wanted`, so that every detour is half of the original
  // step.
  const float step = glm::length(wanted - from);
  for (const Ref<Unit>& other : m_Units) {
    if (!other || other.get() == &unit || other->IsDead()) continue;
    const Vector3 centre = other->transform().localPosition();
    Vector3 apart = wanted - centre;
    apart.y = 0;
    const float distance = glm::length(apart);
    if (distance >= UnitSpacing) continue;
    // Two on one spot part along x; otherwise the step ends on the edge of the other's room, and the rest of it goes
    // round that edge, so that one behind another walks past it.
    const Vector3 out = distance > kTouching ? apart / distance : Vector3(1, 0, 0);
    const Vector3 round(-out.z, 0, out.x);
    const Vector3 sideways = glm::dot(round, wanted - from) < 0 ? -round : round;
    // With a spacing of 4, another unit at the origin and a step from (-4, 0, 0) to (-3, 0, 0),
    // `out` is (-1, 0, 0) and the unit ends at (-4, 0, -0.5), beside the edge instead of inside
    // it.
    wanted = centre + out * UnitSpacing + sideways * step * 0.5f;
    wanted.y = 0;
  }
  // Slipping round one may lead into another, and then the unit waits where it is.
  return Room(unit, wanted) + kTouching >= std::min(UnitSpacing, Room(unit, from)) ? wanted : from;
}

int BattleController::Standing(Team team) const {
  return static_cast<int>(std::count_if(m_Units.begin(), m_Units.end(), [team](const Ref<Unit>& unit) {
    return unit && unit->UnitTeam == team && !unit->IsDead();
  }));
}

// The comparison adds 1 for an enemy and 0 for a hero.
void BattleController::NoteFallen(const Unit& unit) { m_Fallen += unit.UnitTeam == Team::Enemy; }

void BattleController::StartUpdate() {
  // Stops the running loop first; otherwise a second call would leave two loops sending waves side
  // by side.
  StopCoroutine(m_CoUpdateUnits);
  m_CoUpdateUnits = StartCoroutine(CoUpdate());
  StartWorking();
}

void BattleController::StartWorking() {
  // Walks a copy, so that a unit may add or remove units while it starts without breaking the
  // loop.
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
    // Squared lengths order the same way as lengths and need no root. Between two equally near
    // opponents, the one listed first is kept.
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
  // With no opponents the selector also logs an error before it answers null.
  return opponents.Select(false);
}

void BattleController::Start() {
  GetMapBounds();
  for (Unit* unit : object().GetComponentsInChildren<Unit>()) AddUnit(*unit);
  for (int hero = 0; hero < kHeroes; ++hero) CreateNewHero();
  StartUpdate();
}

Routine BattleController::CoUpdate() {
  // The countdown starts full, so the first wave comes only after UnitsUpdateTime has passed.
  for (float timeLeft = UnitsUpdateTime;;) {
    if (timeLeft <= 0) {
      for (int enemy = 0; enemy < kEnemiesPerWave; ++enemy) CheckCreateNewEnemy();
      timeLeft = UnitsUpdateTime;
    }
    timeLeft -= Time().deltaTime();
    co_await NextFrame();
  }
}

// The template must carry a Unit, and a missing one throws before anything is created.
void BattleController::Create(const Ref<SceneObject>& prefab) {
  if (!prefab || !prefab->GetComponent<Unit>())
    throw Error("the sand table \"{}\" needs templates with a Unit", name());
  Unit& unit = Instantiate(*prefab->GetComponent<Unit>(), m_MapTransform.get());
  unit.transform().SetLocalScale(Vector3(1));
  // Placed before AddUnit, since that sets the unit to work and it should start from its own spot.
  GenerateUnit(unit);
  AddUnit(unit);
}

}  // namespace orbis
