/*
 * Exercises the entity manager through creation, destruction, component changes and walks, first
 * in small cases and then against a plain map. An entity is a handle whose slot can be used again,
 * so the tests hold on to old handles and check that they no longer reach anything. Components of
 * three kinds take part: plain data, data that owns memory, and a value shared between entities.
 */
#include "engine/ecs/entity_manager.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/base/error.h"
#include "engine/base/random.h"

namespace orbis {
namespace {

struct Health {
  // The default tells a fresh component from one left behind in a reused slot.
  int points = 100;
};
struct Name {
  std::string text;
};
// Equality is what lets two entities with the same value share one stored copy.
struct Team {
  static constexpr bool kShared = true;
  std::string color;
  bool operator==(const Team&) const = default;
};

TEST(EntityManager, ADestroyedEntityStaysGoneWhenItsSlotIsUsedAgain) {
  EntityManager entities;
  Archetype& archetype = entities.CreateArchetype<Health>();
  const Entity first = entities.CreateEntity(archetype);
  entities.SetComponent(first, Health{1});
  // A repeated entity and an empty handle in the list must both be passed over.
  entities.DestroyEntities(std::vector{first, first, Entity()});

  const Entity second = entities.CreateEntity(archetype);
  // The handle is stale, although its index now belongs to the second entity, which has to survive
  // this.
  entities.DestroyEntity(first);

  EXPECT_EQ(second.index, first.index);
  EXPECT_EQ(entities.GetComponent<Health>(second).points, 100);
  EXPECT_THROW(entities.GetComponent<Health>(first), Error);
  EXPECT_THROW(entities.SetComponent(second, Name{"nobody"}), Error);
}

TEST(EntityManager, EqualSharedValuesAreStoredOnce) {
  EntityManager entities;
  Archetype& archetype = entities.CreateArchetype<Team, Health>();
  // Neither the order nor a repetition of types makes another archetype. The extra parentheses
  // keep the macro from splitting its argument at the commas.
  EXPECT_EQ(&archetype, (&entities.CreateArchetype<Health, Team, Health>()));
  Entity batch[4];
  entities.CreateEntities(archetype, batch);
  entities.SetComponent(batch[0], Team{"red"});
  entities.SetComponent(batch[1], Team{"blue"});
  entities.SetComponent(batch[2], Team{"red"});

  // Compares addresses, not values: both reds are the same object.
  EXPECT_EQ(&entities.GetComponent<Team>(batch[0]), &entities.GetComponent<Team>(batch[2]));
  EXPECT_EQ(entities.GetComponent<Team>(batch[1]).color, "blue");
  EXPECT_EQ(entities.GetComponent<Team>(batch[3]).color, "");

  // The archetype's own list is the argument, and destroying its entities empties that archetype.
  entities.DestroyEntities(archetype.entities());
  EXPECT_EQ(entities.entityCount(), 0u);
}

TEST(EntityManager, AWalkRefusesChangesThatWouldMoveItsRows) {
  EntityManager entities;
  const Entity entity = entities.CreateEntity(entities.CreateArchetype<Health>());

  // Destroying an entity or adding a component would move rows under the walk, so both throw.
  // Setting a value leaves the rows in place and is allowed.
  EXPECT_THROW(entities.ForEach<Health>([&](Entity each, const Health&) { entities.DestroyEntity(each); }), Error);
  EXPECT_THROW(entities.ForEach<Health>([&](Entity each, const Health&) { entities.AddComponent<Name>(each); }), Error);
  entities.ForEach<Health>(
      [&](Entity each, const Health& old) { entities.SetComponent(each, Health{old.points - 1}); });

  // One less than the default 100, so the refused walks changed nothing.
  EXPECT_EQ(entities.GetComponent<Health>(entity).points, 99);
}

TEST(EntityManager, AgreesWithAPlainMapThroughRandomChanges) {
  struct Expected {
    Entity entity;
    bool named = false;
  };
  EntityManager entities;
  // Health values are handed out once each, so they serve as keys that link an entity to its
  // expected state.
  std::map<int, Expected> byHealth;
  // A fixed seed makes a failure repeatable.
  Random random(7);
  int nextHealth = 0;

  for (int step = 0; step < 2000; ++step) {
    std::vector<Entity> batch(random.Range(0, 4));
    entities.CreateEntities(entities.CreateArchetype<Health>(), batch);
    for (const Entity entity : batch) {
      entities.SetComponent(entity, Health{nextHealth});
      byHealth[nextHealth++] = {entity};
    }
    // Takes the first living entry at or above a random number. With none left there, the step
    // ends after its creations.
    const auto chosen = byHealth.lower_bound(random.Range(0, nextHealth));
    if (chosen == byHealth.end()) continue;
    Expected& expected = chosen->second;
    if (random.Range(0, 2) == 0) {
      entities.DestroyEntity(expected.entity);
      byHealth.erase(chosen);
    } else if (std::exchange(expected.named, !expected.named)) {
      entities.RemoveComponent<Name>(expected.entity);
    } else {
      entities.AddComponent(expected.entity, Name{std::to_string(chosen->first)});
    }
  }

  EXPECT_EQ(entities.entityCount(), byHealth.size());
  size_t named = 0;
  for (const auto& [health, expected] : byHealth) {
    ASSERT_EQ(entities.GetComponent<Health>(expected.entity).points, health);
    ASSERT_EQ(entities.HasComponent<Name>(expected.entity), expected.named);
    named += expected.named;
  }
  entities.ForEach<Health, Name>([&](Entity entity, const Health& health, const Name& name) {
    EXPECT_EQ(entity, byHealth.at(health.points).entity);
    EXPECT_EQ(name.text, std::to_string(health.points));
    // Counts down from the expected number. A missed entity leaves a rest, and one too many wraps
    // round to a huge value, so both fail the check for zero.
    --named;
  });
  EXPECT_EQ(named, 0u);
}

}  // namespace
}  // namespace orbis
