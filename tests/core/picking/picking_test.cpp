/*
 * Tests which scene object a ray picks, and when input is allowed to pick at all. Objects with
 * colliders are placed along the z axis, and a fixed ray from the origin is sent through the
 * root's touchable controller, so distance, activity, visibility and the input lock decide the
 * answer. The lock is also tested with real taps on a button, since it governs panels as well as
 * picking. It and the object camera both count their users.
 */
#include "core/picking/object_camera.h"
#include "core/picking/touchable.h"
#include "engine/canvas/controls/button.h"
#include "support/game_test.h"
#include "support/player.h"

namespace orbis {
namespace {

class PickingTest : public GameTest {
 protected:
  PickingTest() {
    WriteAsset("Bundles/map/Fort.json", R"({"name": "Fort", "position": [0, 0, 10], "components": [
      {"type": "MeshFilter", "mesh": "@Engine/Meshes/Cube"}, {"type": "MeshRenderer"}, {"type": "RendererVisibleChecker"},
      {"type": "SphereCollider"}, {"type": "TouchableObject", "_visibleChecker": "#Fort", "_touchCollider": "#Fort"}]})");
    Boot();
  }

  // Adds no visibility checker, so these objects can be picked without a camera, unlike the Fort
  // from the bundle.
  SceneObject& AddTouchable(const std::string& name, float z, Transform* parent = nullptr) {
    SceneObject& object = SceneObject::Create(name, parent);
    object.transform().SetPosition({0, 0, z});
    object.AddComponent<BoxCollider>();
    object.AddComponent<TouchableObject>().SetColliderObject(object);
    return object;
  }

  std::string Pick() {
    return Lua<std::string>(R"(
      local picked = root.touchableController:Raycast(Engine.Ray(Engine.Vector3.zero, Engine.Vector3.forward))
      return picked and picked.name or "nothing")");
  }

  Player player{[this] { Step(); }};
};

TEST_F(PickingTest, TheNearestActiveObjectWinsAndTheEarlierOfTwoEquals) {
  SceneObject& holder = SceneObject::Create("Holder");
  AddTouchable("Far", 50);
  SceneObject& first = AddTouchable("First", 10, &holder.transform());
  SceneObject& second = AddTouchable("Second", 10);
  // Switching off the parent leaves First pickable: its own active flag is what counts. It beats
  // Second, at the same distance, by being added earlier.
  holder.SetActive(false);
  EXPECT_EQ(Pick(), "First");
  first.SetActive(false);
  EXPECT_EQ(Pick(), "Second");
  DestroyImmediate(second);
  EXPECT_EQ(Pick(), "Far");
  // Making another controller must not displace the one the root uses, so the limit set through
  // instance reaches Pick. Far, at 50, is then out of range.
  Lua("Game.TouchableController() Game.TouchableController.instance.distance = 40");
  EXPECT_EQ(Pick(), "nothing");
}

TEST_F(PickingTest, AnObjectWithACheckerIsPickedOnlyWhileACameraSeesIt) {
  Lua("Game.ResourceController.LoadObject('map/Fort')");
  auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  // Visibility is settled by a step, so a camera that has not yet had one sees nothing.
  EXPECT_EQ(Pick(), "nothing");
  Step();
  EXPECT_EQ(Pick(), "Fort");
  camera.transform().SetEulerAngles({0, 180, 0});
  Step();
  EXPECT_EQ(Pick(), "nothing");
}

TEST_F(PickingTest, TheInputLockShutsPanelsAndPickingUntilTheLastUnlockOrARestart) {
  AddTouchable("Fort", 10);
  const auto tapButton = [&] {
    SceneObject& object = RectTransform::Create("Button", root().UIRoot().get()).object();
    object.AddComponent<Graphic>();
    // Shared with the handler, because the subscription outlives this call.
    const auto clicked = std::make_shared<bool>();
    object.AddComponent<Button>().onClick.Subscribe([clicked] { *clicked = true; });
    player.Tap({540, 960});
    return *clicked;
  };
  Lua("root:LockInput() root:LockInput() root:UnlockInput()");
  EXPECT_FALSE(tapButton());
  EXPECT_EQ(Pick(), "nothing");
  // The second unlock is one too many and must not be counted. At -1, the LockInput further down
  // would only bring the count back to 0 and the tap would get through.
  Lua("root:UnlockInput() root:UnlockInput()");
  EXPECT_TRUE(tapButton());
  EXPECT_EQ(Pick(), "Fort");

  Lua("root:LockInput()");
  EXPECT_FALSE(tapButton());
  RestartGame();
  EXPECT_TRUE(tapButton());
  EXPECT_EQ(Lua<std::string>("return root.touchManager.name"), "TouchManager");
}

TEST_F(PickingTest, AnObjectCameraStaysOnUntilItsLastUserCloses) {
  auto& camera = SceneObject::Create("Camera").AddComponent<ObjectCamera>();
  // Closing with no user must not count either. From -1, two opens and a close would give 0 and
  // switch the camera off too early.
  camera.Close();
  camera.Open();
  camera.Open();
  camera.Close();
  EXPECT_TRUE(camera.object().activeSelf());
  camera.Close();
  EXPECT_FALSE(camera.object().activeSelf());
}

}  // namespace
}  // namespace orbis
