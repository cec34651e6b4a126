/*
 * Drives a camera rig with simulated fingers and with script calls, and checks where it comes to
 * rest. The constructor boots the game, spawns the rig inside its box and registers Lua callbacks
 * that write notes, which TakeNotes hands over for comparison. Camera moves are only counted, so
 * the notes stay short. The player steps the engine as its fingers move, and a test steps further
 * to let a glide or a zoom settle.
 */
#include "map/camera/camera_controller.h"

#include "engine/render/camera.h"
#include "support/game_test.h"
#include "support/player.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The rig starts at (500, 100, 500) in a box that is 1000 wide and runs from 50 to 150 in height.
class CameraControllerTest : public GameTest {
 protected:
  CameraControllerTest() {
    Boot();
    Spawn(R"({"children": [
      {"name": "Ground"},
      {"name": "Box", "components": [{"type": "BoxCollider", "center": [500, 100, 500], "size": [1000, 100, 1000]}]},
      {"name": "Army", "position": [200, 90, 300]},
      {"name": "Rig", "position": [500, 100, 500], "rotation": [45, 0, 0],
       "children": [{"name": "Eye", "components": [{"type": "Camera"}]}],
       "components": [{"type": "TapGesture"}, {"type": "ScreenTransformGesture", "screenThreshold": 0}, {
         "type": "CameraController", "FingerGesture": "#", "PlaneTransform": "#Ground", "CacheCamera": "#Eye",
         "CameraTransform": "#Eye", "CameraCollider": "#Box",
         "Settings": {"type": "CameraSettings", "TouchTweenTime": 0.05, "ZoomFactor": 400}}]}]})");
    rig = CameraController::Instance();
    Lua(R"(
      rig, moves = Game.GameCamera.CameraController.Instance, 0
      rig:InitLuaCallbacks({
        OnClickScreen = function(self, point) note(("tap %d %d"):format(point.x, point.y)) end,
        OnMoveCamera = function() moves = moves + 1 end,
        OnFocusEnd = function() note("focused") end,
        OnFocusTarget = function(self, target) note(target and target.name or "none") end,
      }))");
    Step();
  }

  Vector3 place() const { return rig->transform().position(); }
  // The spot on the ground that the camera shows at a screen point now, so the same point gives
  // another spot once the rig has moved. The point must show ground: the result is dereferenced
  // unchecked.
  Vector3 GroundAt(Vector2 point) const { return *PointOnPlane({}, rig->CacheCamera->ScreenPointToRay(point)); }

  Ref<CameraController> rig;
  Player player{[this] { Step(); }};
};

TEST_F(CameraControllerTest, TheGroundFollowsAFingerAndGlidesOnUnlessItRested) {
  player.Press({800, 900});
  // One pixel gets the drag going, and the ground under the finger is noted only after that.
  player.Move({799, 900});
  const Vector3 grabbed = GroundAt({799, 900});
  player.Move({400, 1100}, 10);
  // The rest before the release takes the speed out of the drag, so no glide follows and the
  // grabbed spot stays under the finger.
  StepFor(0.5);
  player.Release();
  StepFor(1);
  EXPECT_LT(glm::distance(GroundAt({400, 1100}), grabbed), 0.01);
  EXPECT_FALSE(rig->IsMoving());

  const Vector3 rested = place();
  // The ground covered by 360 of the 400 pixels of the drag below. The bounds beneath ask for a
  // glide that adds between half of this distance and the whole of it.
  const float dragged = GroundAt({760, 900}).x - GroundAt({400, 900}).x;
  player.Drag({800, 900}, {400, 900});
  Lua("moves = 0");
  StepFor(1);
  EXPECT_THAT(place().x - rested.x, testing::AllOf(testing::Gt(1.5 * dragged), testing::Le(2 * dragged)));
  // The count was reset after the drag, so it covers the glide alone, which ends by itself after
  // about 29 frames.
  EXPECT_NEAR(Lua<int>("return moves"), 29, 2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(CameraControllerTest, TurningBackStartsANewDragAndTheBoxStopsAnyGlide) {
  player.Press({900, 900});
  player.Move({100, 900}, 10);
  player.Move({500, 900}, 10);
  const float released = place().x;
  player.Release();
  StepFor(1);
  // The whole stroke still goes 400 pixels to the left, which would send the rig toward larger x.
  // The glide must follow the last direction instead.
  EXPECT_LT(place().x, released - 20);

  rig->ResetPosition({990, 100, 500});
  Step();
  player.Drag({900, 900}, {100, 900});
  StepFor(1);
  // The box spans 0 to 1000 in x, and the glide ends exactly on its side.
  EXPECT_FLOAT_EQ(place().x, 1000);
}

TEST_F(CameraControllerTest, ATapStopsTheGlideAndTheLockStopsEverything) {
  player.Drag({800, 900}, {400, 900});
  player.Tap({300, 400});
  const Vector3 stopped = place();
  EXPECT_THAT(TakeNotes(), ElementsAre("tap 300 400"));

  root().LockInput();
  player.Tap({300, 400});
  player.Drag({800, 900}, {400, 900});
  player.Pinch({540, 960}, 200, 400);
  StepFor(1);
  // Also shows that the tap ended the earlier glide, since a second has passed since the position
  // was taken.
  EXPECT_EQ(place(), stopped);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(CameraControllerTest, APinchZoomsTowardTheFingersAndPosesTheCameraButDoesNotSlideAtTheLimit) {
  const Vector3 between = GroundAt({300, 700});
  player.Pinch({300, 700}, 200, 240);
  StepFor(1);
  EXPECT_LT(place().y, 90);
  // The zoom goes toward the point between the fingers, so the ground there keeps its place on the
  // screen.
  EXPECT_LT(glm::distance(GroundAt({300, 700}), between), 0.1);

  rig->Settings->MinRotation = {-10, 0, 0};
  rig->Settings->MinPosition = {0, 0, -5};
  player.Pinch({540, 960}, 100, 900, 30);
  StepFor(1);
  const Vector3 lowest = place();
  EXPECT_FLOAT_EQ(lowest.y, 50);
  // At the lowest height the settings apply in full: 45 - 10 = 35 degrees.
  EXPECT_NEAR(rig->CameraTransform->eulerAngles().x, 35, 0.01);
  EXPECT_NEAR(rig->CameraTransform->localPosition().z, -5, 0.01);
  player.Pinch({540, 960}, 200, 400);
  StepFor(1);
  // A further zoom in can't lower the rig, and it must not turn into a sideways move either.
  EXPECT_EQ(place(), lowest);

  rig->transform().SetEulerAngles({-40, 0, 0});
  // This pinch zooms out, for which the box has room, so only the missing ground point can hold
  // the rig still.
  player.Pinch({540, 960}, 400, 200);
  StepFor(1);
  EXPECT_EQ(place(), lowest) << "the fingers are on the sky";
}

TEST_F(CameraControllerTest, OnlyTheLastFocusIsReportedAndAGestureEndsFollowing) {
  Lua("rig:Focus(Engine.Vector3(100, 0, 100), 1) rig:Focus(Engine.Vector3(300, 0, 400), 0.5)");
  StepFor(2);
  // The second focus replaces the first, whose end is not reported.
  EXPECT_THAT(TakeNotes(), ElementsAre("focused"));
  EXPECT_LT(glm::distance(place(), {300, 150, 251}), 0.01);
  // The note between the calls shows which one reports: the first is silent, and the second does
  // so before the script ends.
  Lua("rig:Focus(Engine.Vector3(0, 200, 0)) note('above the box') rig:Focus()");
  EXPECT_THAT(TakeNotes(), ElementsAre("above the box", "focused"));
  Step();
  EXPECT_EQ(place(), Vector3(1000, 150, 1000));

  Lua("local army = Engine.SceneObject.Find('Army').transform rig.Target = nil rig.Target = army rig.Target = army");
  // Setting the target reports each time, even when it is the same one again.
  EXPECT_THAT(TakeNotes(), ElementsAre("none", "Army", "Army"));
  Step();
  EXPECT_EQ(place(), Vector3(200, 97.5f, 300));
  player.Drag({800, 900}, {400, 900});
  EXPECT_THAT(TakeNotes(), ElementsAre("none"));
}

}  // namespace
}  // namespace orbis
