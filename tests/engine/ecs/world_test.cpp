/*
 * Checks the order in which a World runs its systems, its disposal, and the matrices its transform
 * systems compute. In the first two tests small systems add letters to one string, which the test
 * compares as a whole, so that it shows both which calls were made and in what order. The last
 * test reads a computed matrix instead.
 */
#include "engine/ecs/world.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/ecs/transform_system.h"

namespace orbis {
namespace {

struct Journal : ComponentSystem {
  std::string text;
};

/// Writes its letter to the journal when updated, and a dash before it when destroyed.
template <char Letter>
struct Step : ComponentSystem {
  using ComponentSystem::UpdateAfter;
  using ComponentSystem::UpdateBefore;

  void OnCreate() override { journal = &world().template GetOrCreateSystem<Journal>().text; }
  void OnUpdate() override {
    if (work) work();
    *journal += Letter;
  }
  void OnDestroy() override { *journal += {'-', Letter}; }

  std::string* journal = nullptr;
  std::function<void()> work;
};

TEST(World, SystemsRunInCreationOrderUnlessTheyAskOtherwise) {
  World world("test");
  world.GetOrCreateSystem<Step<'a'>>().UpdateAfter<Step<'c'>>();
  world.GetOrCreateSystem<Step<'b'>>().UpdateAfter<Step<'z'>>();
  world.GetOrCreateSystem<Step<'c'>>();
  // Each turn goes to the earliest created system that waits for nothing. Here a waits for c, and
  // b does not wait, as there is no z: b, c, a. Once d has to precede b, the next update gives c,
  // a, d, b.
  world.Update();
  world.GetOrCreateSystem<Step<'d'>>().UpdateBefore<Step<'b'>>();
  world.Update();
  EXPECT_EQ(world.GetExistingSystem<Journal>()->text, "bcacadb");

  auto& impossible = world.GetOrCreateSystem<Step<'e'>>();
  // With a after c from above, the two wishes close a circle of c, a, e and c again, which no
  // order satisfies.
  impossible.UpdateAfter<Step<'a'>>();
  impossible.UpdateBefore<Step<'c'>>();
  EXPECT_THROW(world.Update(), Error);
}

TEST(World, DisposalDuringAnUpdateWaitsForTheRunningSystem) {
  std::string journal;
  World world("test");
  // A string outside the world can still be read after the disposal, and being declared first it
  // also outlives the world.
  world.GetOrCreateSystem<Step<'a'>>().journal = &journal;
  world.GetOrCreateSystem<Step<'b'>>().journal = &journal;
  // The work runs before a writes its letter. The letter still comes first in the result, b is not
  // updated, and the systems then go in reverse order of creation.
  world.GetOrCreateSystem<Step<'a'>>().work = [&] { world.Dispose(); };
  world.Update();

  EXPECT_EQ(journal, "a-b-a");
  EXPECT_FALSE(world.isCreated());
  EXPECT_THROW(world.entities(), Error);
  EXPECT_THROW(world.GetOrCreateSystem<Journal>(), Error);
}

TEST(World, MatricesFollowChangesEvenOfRowsThatMoved) {
  World world("test");
  world.GetOrCreateSystem<EndFrameTransformSystem>();
  EntityManager& entities = world.entities();
  Entity batch[2];
  entities.CreateEntities(entities.CreateArchetype<Position, Rotation, NonUniformScale>(), batch);
  world.Update();

  entities.SetComponent(batch[1], Position{{10, 0, 0}});
  entities.SetComponent(batch[1], Rotation{FromEuler({0, 90, 0})});
  entities.SetComponent(batch[1], NonUniformScale{{1, 1, 3}});
  world.GetExistingSystem<EndFrameBarrier>()->Defer([&](EntityManager& later) { later.DestroyEntity(batch[0]); });
  world.Update();

  EXPECT_FALSE(entities.Exists(batch[0]));
  // The forward point (0, 0, 1) is scaled to (0, 0, 3), turned by 90 degrees about y to (3, 0, 0)
  // and moved by 10 to (13, 0, 0).
  EXPECT_TRUE(SamePoint(MultiplyPoint(entities.GetComponent<LocalToWorld>(batch[1]).value, kForward), {13, 0, 0}));
}

}  // namespace
}  // namespace orbis
