/*
 * Tests the scene camera through simulated fingers and direct calls, then some smaller camera
 * components. Build spawns the camera with its gestures and box, and takes extra JSON so that a
 * test can choose who handles the pan: the SceneCamera itself or a CameraTransformer beside it.
 * Script callbacks leave notes, which show when the camera tells Lua of a move or a tap.
 */
#include "engine/render/camera.h"
#include "map/camera/camera_copy.h"
#include "map/camera/camera_transformer.h"
#include "support/game_test.h"
#include "support/player.h"

namespace orbis {
namespace {

/// The eye starts at (0, 50, -50) and looks at the origin; its box runs from 20 to 80 in height.
class SceneCameraTest : public GameTest {
 protected:
  SceneCameraTest() {
    Boot(R"(SceneController = {
      OnClickScreen = function(point) note("tap " .. point.x) end, OnMoveCamera = function() note("moved") end })");
  }

  // Both arguments are pasted in behind existing entries, so text that isn't empty must begin with
  // a comma. The doubled braces are for fmt and come out single.
  void Build(std::string_view cameraFields, std::string_view moreComponents = "") {
    const SceneObject& stage = Spawn(fmt::format(R"({{"children": [
      {{"name": "Box", "components": [{{"type": "BoxCollider", "center": [0, 50, 0], "size": [400, 60, 400]}}]}},
      {{"name": "Eye", "position": [0, 50, -50], "rotation": [45, 0, 0], "components": [
        {{"type": "Camera"}}, {{"type": "TapGesture"}}, {{"type": "ScreenTransformGesture", "screenThreshold": 0}},
        {{"type": "SceneCamera", "CameraTransform": "#", "cameraCollider": "#Box", "PanSpeed": 0.1 {}}} {}]}}]}})",
                                                 cameraFields, moreComponents));
    camera = stage.GetComponentInChildren<SceneCamera>();
  }

  float DistanceFrom(Vector3 point) const { return glm::distance(camera->transform().position(), point); }

  Ref<SceneCamera> camera;
  Player player{[this] { Step(); }};
};

TEST_F(SceneCameraTest, PansAndZoomsEvenUnderTheLockButThenTellsNoScript) {
  Build(R"(, "TwoFingerMoveGesture": "#")");
  player.Drag({500, 900}, {400, 800}, 2);
  player.Tap({30, 40});
  // At a PanSpeed of 0.1, 100 pixels across make 10 units. The 100 pixels along the view are
  // stretched by the 45 degree tilt to 10 * sqrt(2), and the height stays at 50.
  EXPECT_LT(DistanceFrom({10, 50, -50 + 10 * std::sqrt(2.0f)}), 0.01);
  EXPECT_THAT(TakeNotes(), testing::ElementsAre("moved", "moved", "tap 30"));

  root().LockInput();
  player.Drag({400, 800}, {500, 900}, 2);
  player.Tap({30, 40});
  player.Pinch({540, 960}, 200, 400, 1);
  // The locked drag undid the first one, so the pinch starts from the original place and moves 10
  // units along the view.
  const Vector3 closer = Vector3(0, 50, -50) + camera->transform().forward() * 10.0f;
  EXPECT_LT(DistanceFrom(closer), 0.01);
  EXPECT_THAT(TakeNotes(), testing::IsEmpty());

  player.Pinch({540, 960}, 100, 900, 1);
  EXPECT_LT(DistanceFrom(closer), 0.01) << "a zoom that would leave the box is dropped whole";
}

TEST_F(SceneCameraTest, CirclesWithinItsLimitsFocusesAndReleases) {
  Build(R"(, "TwoFingerMoveGesture": "#", "RotationSpeed": 1, "minRotation": [40, 0, 0], "maxRotation": [50, 60, 0])");
  camera->TwoFingerMoveGesture->transformed.Subscribe([&](Gesture&) { camera->OnRotateCamera(); });
  // The fingers get further apart as they turn, and without zoom only the turn moves the camera.
  camera->ZoomSpeed = 0;
  player.Press({400, 900});
  player.Press({600, 900}, 1);
  for (const Vector2& finger : {Vector2(600, 1100), Vector2(400, 1100)}) {
    player.Move(finger, 1, 1);
    // The first move turns the line between the fingers by 45 degrees. The second would make it
    // 90, beyond the limit of 60, and is dropped whole instead of being cut to 60.
    EXPECT_NEAR(camera->transform().eulerAngles().y, 45, 0.01);
    // The camera circles the origin it looks at, 50 away on the ground: 50 * sin(45) = 35.355.
    EXPECT_LT(DistanceFrom({-35.355f, 50, -35.355f}), 0.01);
  }

  camera->AnimateCamera({0, 50, -50}, {45, 0, 0}, 0);
  camera->focusPitch = 60;
  camera->Focus({900, 0, 900}, 2);
  camera->Focus({100, 0, 100}, 0.5f);
  StepFor(2.5);
  // The distance fits the pitch held before the move. At 45 degrees a height of 50 stands 50 back,
  // and with an offset of 10 that gives 100 - 50 + 10 = 60.
  EXPECT_LT(DistanceFrom({100, 50, 60}), 0.01);
  EXPECT_NEAR(camera->transform().eulerAngles().x, 60, 0.01);
  camera->Release({}, {30, 0, 0}, 70, 0);
  // The same sum with the pitch of 60 that the focus left: 70 / tan(60) back from 10.
  EXPECT_LT(DistanceFrom({0, 70, 10 - 70 / std::sqrt(3.0f)}), 0.01);
}

TEST_F(SceneCameraTest, TheTransformerLagsBehindTheFingerOnlyWithSmoothing) {
  Build("", R"(, {"type": "CameraTransformer", "_moveGesture": "#", "_sceneCamera": "#"})");
  CameraTransformer& transformer = *camera->object().GetComponent<CameraTransformer>();
  player.Drag({500, 900}, {400, 900}, 1);
  EXPECT_LT(DistanceFrom({10, 50, -50}), 0.001);
  EXPECT_EQ(transformer.state(), TransformerState::Idle);

  transformer.EnableSmoothing = true;
  player.Press({500, 900});
  player.Move({400, 900});
  // With smoothing, the gap shrinks to a hundred-thousandth of itself per second. One frame has
  // passed since the 10 units were asked for.
  EXPECT_NEAR(DistanceFrom({20, 50, -50}), 10 * std::pow(1e-5, kFrame), 0.001);
  player.Release();
  EXPECT_EQ(transformer.state(), TransformerState::Automatic);
  StepFor(0.5);
  EXPECT_EQ(transformer.state(), TransformerState::Idle);
  // Shrinking alone would leave 10 * sqrt(1e-5), about 0.03, after half a second, so the camera
  // has to be put on its goal when it settles.
  EXPECT_LT(DistanceFrom({20, 50, -50}), 0.001);
}

TEST_F(SceneCameraTest, HelpersFitCopyAndWander) {
  const auto fitted = [&](Vector2Int screen) {
    // The screen is sized before the camera is spawned, because the fitter goes by the size it
    // finds.
    engine().screen().size = screen;
    return Spawn(R"({"components": [{"type": "Camera"}, {"type": "CameraFitter"}]})").GetComponent<Camera>();
  };
  EXPECT_FLOAT_EQ(fitted({1080, 1920})->fieldOfView, 60);
  Camera& tablet = *fitted({1536, 2048});
  // The view narrows as the screen widens: 60 * (1080 / 1920) / (1536 / 2048) = 45.
  EXPECT_FLOAT_EQ(tablet.fieldOfView, 45);

  const SceneObject& twin = Spawn(R"({"components": [{"type": "Camera"}, {"type": "CameraCopy"}]})");
  tablet.transform().SetPosition({1, 2, 3});
  tablet.SetEnabled(false);
  twin.GetComponent<CameraCopy>()->SetCamera(tablet);
  Step();
  EXPECT_FLOAT_EQ(twin.GetComponent<Camera>()->fieldOfView, 45);
  EXPECT_FALSE(twin.GetComponent<Camera>()->enabled());
  // The copy takes the view and the enabled state, but no position until SyncTransform is set.
  EXPECT_EQ(twin.transform().position(), Vector3());
  twin.GetComponent<CameraCopy>()->SyncTransform = true;
  Step();
  EXPECT_EQ(twin.transform().position(), Vector3(1, 2, 3));

  const SceneObject& mover = Spawn(R"({"components": [{"type": "Camera"}, {"type": "MoveCamera", "cam": "#"}]})");
  player.Click({10, 10});
  StepFor(3);
  EXPECT_THAT(glm::length(mover.transform().position()), testing::AllOf(testing::Gt(0.9), testing::Lt(7.1)));
}

}  // namespace
}  // namespace orbis
