/*
 * Checks ray casts, first against a single box and then through the scene from Lua. The box test
 * places its collider by centre, scale and rotation to see that all of them reach the world. The
 * scene test lines up balls that differ in one respect each, so that the name or distance of the
 * hit tells which rule applied.
 */
#include "engine/physics/collider.h"

#include "support/engine_test.h"

namespace orbis {
namespace {

using ColliderTest = EngineTest;

TEST_F(ColliderTest, ABoxFollowsItsTransform) {
  auto& box = SceneObject::Create("Box").AddComponent<BoxCollider>();
  box.center = {0, 1, 0};
  box.transform().SetPosition({0, 0, 10});
  box.transform().SetLocalScale({4, 2, 0});
  box.transform().SetEulerAngles({0, 90, 0});
  // The centre lies at (0, 1 * 2, 10). The width of 4 is turned onto z and spans 8 to 12, the
  // height spans 1 to 3, and the zero scale leaves a flat plate that must still be hit.
  EXPECT_THAT(box.bounds().min(), IsNear(Vector3(0, 1, 8)));

  const auto hit = box.Raycast({{-5, 2, 11.5f}, kRight * 3.0f});
  ASSERT_TRUE(hit);
  // The direction is three long, yet the distance is in world units.
  EXPECT_NEAR(hit->distance, 5, 1e-4);
  EXPECT_THAT(hit->normal, IsNear(-kRight));
  EXPECT_FALSE(box.Raycast({{-5, 2, 11.5f}, kRight}, 4.9f));
  EXPECT_FALSE(box.Raycast({{-5, 2, 12.5f}, kRight}));
}

TEST_F(ColliderTest, TheSceneAnswersTheNearestEnabledColliderOfTheLayers) {
  const auto ball = [](std::string name, float z) -> SphereCollider& {
    auto& collider = SceneObject::Create(std::move(name)).AddComponent<SphereCollider>();
    collider.transform().SetPosition({0, 0, z});
    // The largest axis sets the radius: 0.5 * 10 = 5. A ray 3 beside the centre thus enters 4
    // before it, at 16 for Near and 36 for Far.
    collider.transform().SetLocalScale({1, 10, 1});
    return collider;
  };
  // This ball contains the ray's start, and a collider is not hit from within.
  ball("Around", 1);
  ball("Behind", -20);
  ball("Far", 40).object().SetLayer(31);
  ball("Near", 20);
  ball("Off", 10).SetEnabled(false);

  Lua("ray = Engine.Ray(Engine.Vector3(3, 0, 0), Engine.Vector3.forward)");
  EXPECT_EQ(Lua<std::string>("return Engine.Physics.Raycast(ray).collider.name"), "Near");
  // The mask -2 has all bits set but the lowest, so layer 0 with Near is skipped and layer 31
  // remains.
  EXPECT_NEAR(Lua<float>("return Engine.Physics.Raycast(ray, 100, -2).distance"), 36, 1e-3);
  EXPECT_TRUE(Lua<bool>("return Engine.Physics.Raycast(ray, 15) == nil"));
}

}  // namespace
}  // namespace orbis
