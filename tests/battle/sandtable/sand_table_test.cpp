/*
 * Runs sand-table battles step by step and checks the size of the waves, the timing of a fight and
 * the growth over a long run; the weighted selector is tested by itself. Lay builds the table and
 * takes one step, and the battle tests then move time on and read the controller's list of units.
 */
#include "battle/sandtable/battle_controller.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

class SandTable : public EngineTest {
 protected:
  /// A table of 100 by 60, with the units' templates switched off beside it.
  BattleController& Lay(std::string_view settings, std::string_view heroes, std::string_view placed = "") {
    // settings and heroes are spliced in ahead of another key, so a fragment that is not empty has
    // to end in a comma. heroes goes into both templates, while units given in placed carry their
    // own settings.
    SceneObject& root = Spawn(fmt::format(R"({{
      "components": [{{"type": "BattleController", {} "_MapTransform": "#Units",
                       "_PlayerUnitPrefab": "#Hero", "_EnemyUnitPrefab": "#Raider"}}],
      "children": [
        {{"name": "Map", "components": [{{"type": "MeshFilter"}}]}},
        {{"name": "Units", "children": [{}]}},
        {{"name": "Fire", "active": false}},
        {{"name": "Hero", "active": false, "components": [{{"type": "Unit", {} "FirePrefab": "#Fire"}}]}},
        {{"name": "Raider", "active": false,
          "components": [{{"type": "Unit", "UnitTeam": "Enemy", {} "UnitObject": "#Alive", "DeadPrefab": "#Dead"}}],
          "children": [{{"name": "Alive"}}, {{"name": "Dead", "active": false, "components": [{{"type": "MeshRenderer"}}]}}]}}]}})",
                                          settings, placed, heroes, heroes));
    // The corners span 100 by 60 in x and y, though units stand in x and z. The mesh is set before
    // the first step, so that step already finds a map with a size.
    root.GetComponentInChildren<MeshFilter>()->SetMesh(Mesh::Create({.vertices = {{-50, -30, 0}, {50, 30, 0}}}));
    Step();
    return *root.GetComponent<BattleController>();
  }

  static constexpr std::string_view kAtRest = R"("MoveSpeed": 0, "AttackRange": 0,)";
};

TEST_F(SandTable, WavesComeFromTheEdgesUntilTheTableIsFull) {
  BattleController& table = Lay(R"("MaxEnemyUnitCount": 18,)", kAtRest);
  // The point is held 5 inside the edges, 50 - 5 = 45 and -30 + 5 = -25, and its height stays 7.
  EXPECT_EQ(table.CheckPointValid({99, 7, -99}), Vector3(45, 7, -25));
  std::vector<size_t> counts;
  StepFor(0.5);
  // Samples fall at 0.5 s, 5.5 s, 10.5 s and so on. The 5 heroes come first, then 4 enemies at a
  // time; the last wave is cut to 2, since 16 + 2 reaches the limit of 18.
  for (int wave = 0; wave < 7; ++wave, StepFor(5)) counts.push_back(table.units().size());
  EXPECT_THAT(counts, testing::ElementsAre(5, 9, 13, 17, 21, 23, 23));
  for (const Ref<Unit>& unit : table.units()) {
    const Vector3 position = unit->transform().localPosition();
    // Enemies wait in the strip between the movable area and the table's edge, heroes inside that
    // area.
    EXPECT_EQ(table.MoveBounds().Contains(position), unit->UnitTeam == Team::Player);
    EXPECT_TRUE((Bounds{{}, {50, 0, 30}}).Contains(position));
  }

  table.UnitsUpdateTime = 0;
  table.MaxEnemyUnitCount = 100;
  table.StartUpdate();
  Step();
  EXPECT_EQ(table.units().size(), 31u);
}

TEST_F(SandTable, AHeroWalksUpStrikesFiveTimesAndTheEnemyFadesAway) {
  BattleController& table = Lay(R"("MaxEnemyUnitCount": 0,)", kAtRest, R"(
      {"name": "Champion", "components": [{"type": "Unit", "FirePrefab": "#Fire"}]})");
  Unit& champion = *table.units().front();
  table.CreateNewEnemy();
  const Ref<Unit> raider = table.units().back();
  StepUntil([&] { return raider->HealthPower < 5; });
  EXPECT_NEAR(glm::distance(champion.transform().position(), raider->transform().position()), 7.5f, 0.5f);
  EXPECT_EQ(champion.transform().childCount(), 1);

  // Strikes come 122 frames apart, so the fifth falls 4 * 122 = 488 frames after the first. One
  // frame before it the raider still has 1 health.
  Step(4 * 122 - 1);
  EXPECT_EQ(raider->HealthPower, 1);
  Step();
  EXPECT_TRUE(raider->IsDead() && raider->DeadPrefab->activeSelf() && !raider->UnitObject->activeSelf());
  EXPECT_EQ(table.FindNearestEnemy(champion), nullptr);
  // The dead raider stays in the list for 90 more frames, though it is no longer a target. The
  // next frame removes and destroys it, which turns the Ref false.
  Step(90);
  EXPECT_EQ(table.units().size(), 7u);
  Step();
  EXPECT_FALSE(raider);
  EXPECT_EQ(table.units().size(), 6u);
}

TEST_F(SandTable, AnHourLeavesNoGrowth) {
  // Coarse frames keep the hour short; what could pile up comes with strikes and deaths, not with frames.
  const BattleController& table = Lay("", R"("MoveSpeed": 10,)");
  const auto busiestOfMinutes = [&](int minutes) {
    std::pair<size_t, size_t> most;
    // 180 frames of a third of a second make one minute. The two maxima are kept apart and may
    // come from different frames.
    for (int frame = 0; frame < minutes * 180; ++frame) {
      Step(1, 1.0 / 3);
      most = {std::max(most.first, engine().objects().count()), std::max(most.second, engine().routines().count())};
    }
    return most;
  };
  const auto early = busiestOfMinutes(10);
  const auto late = busiestOfMinutes(50);
  EXPECT_LE(late.first, early.first + 20);
  EXPECT_LE(late.second, early.second);
  EXPECT_LE(table.units().size(), 25u);
  // Steady counts would prove little on a quiet table, so the hour must also have seen many
  // deaths.
  EXPECT_GT(console.Count("Lit"), 500) << "enemies that died";
}

TEST_F(SandTable, TheSelectorFollowsItsWeights) {
  RandomSelector<char> selector;
  selector.Add('a', 1);
  selector.Add('x', 0);
  selector.Add('b', 3);
  std::string draws;
  while (draws.size() < 2000) draws += selector.Select(false);
  // A weight of 1 out of 4 gives 2000 / 4 = 500 expected draws. The standard deviation is about
  // 19, so chance alone rarely strays by 70.
  EXPECT_NEAR(std::count(draws.begin(), draws.end(), 'a'), 500, 70);
  EXPECT_EQ(draws.find('x'), draws.npos);

  selector.Remove('a');
  // Select(true) also takes the drawn entry out. That leaves only x with its weight of 0, so the
  // next draw has nothing to give and returns the null character with an error.
  EXPECT_EQ(selector.Select(true), 'b');
  EXPECT_EQ(selector.Select(false), '\0');
  console.ExpectError("can not select out obj");
}

}  // namespace
}  // namespace orbis
