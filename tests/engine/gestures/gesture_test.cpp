/*
 * Plays fingers and the wheel against tap and transform gestures and compares what the gestures
 * report. The fixture puts a tap and a screen gesture on one object and records taps, state
 * changes and summed movement through their events. Tests that need a gesture on a collider add a
 * ball, whose movement goes into the same sums. A test that plays twice empties a record in
 * between with std::exchange.
 */
#include "engine/gestures/touch_manager.h"
#include "engine/gestures/transform_gestures.h"
#include "engine/physics/collider.h"
#include "support/interaction_test.h"

namespace orbis {
namespace {

using enum GestureState;
using testing::ElementsAre;

class GestureTest : public InteractionTest {
 protected:
  GestureTest() {
    tap.tapped.Subscribe([this](Gesture& gesture) { taps.push_back(gesture.screenPosition()); });
    pan.stateChanged.Subscribe([this](Gesture& gesture) { states.push_back(gesture.state()); });
    AddUp(pan);
  }
  // The handlers write to the vectors below, which are destroyed before the base class, so the
  // engine has to stop while they still exist.
  ~GestureTest() override { StopEngine(); }

  void AddUp(TransformGestureBase& gesture) {
    // The deltas are those since the last event, so movement and turn are added while scale is
    // multiplied: 1.5 and then 2 make 3.
    gesture.transformed.Subscribe([this, &gesture](Gesture&) {
      moved += gesture.deltaPosition();
      turned += gesture.deltaRotation();
      scaled *= gesture.deltaScale();
    });
  }

  /// A ball in the middle of the screen, where a unit is 192 pixels.
  template <class T>
  T& AddBall() {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.transform().SetPosition({0, 0, -10});
    SceneObject& ball = SceneObject::Create("Ball");
    // The radius covers 2 * 192 = 384 pixels around the middle, so drags that start up to that far
    // away begin on the ball.
    ball.AddComponent<SphereCollider>().radius = 2;
    AddUp(ball.AddComponent<T>());
    return *ball.GetComponent<T>();
  }

  SceneObject& rig = SceneObject::Create("Rig");
  TapGesture& tap = rig.AddComponent<TapGesture>();
  ScreenTransformGesture& pan = rig.AddComponent<ScreenTransformGesture>();
  const Vector2 middle{540, 960};

  std::vector<Vector2> taps;
  std::vector<GestureState> states;
  Vector3 moved;
  float turned = 0;
  float scaled = 1;
};

TEST_F(GestureTest, AFingerEitherTapsOrPansAndNoMovementIsLostToTheThreshold) {
  // Four pixels are too few for a pan, which fails and leaves the finger to the tap.
  player.Drag({100, 100}, {104, 100});
  EXPECT_THAT(taps, ElementsAre(Vector2(104, 100)));
  EXPECT_THAT(std::exchange(states, {}), ElementsAre(Possible, Failed, Idle));

  player.Drag({100, 100}, {100, 124}, 4);
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_THAT(states, ElementsAre(Possible, Began, Changed, Changed, Changed, Ended, Idle));
  // All 24 pixels arrive, including those covered before the pan was recognised.
  EXPECT_THAT(moved, IsNear(Vector3(0, 24, 0)));
}

TEST_F(GestureTest, TwoFingersOrTheWheelScale) {
  player.Pinch(middle, 100, 300);
  EXPECT_NEAR(std::exchange(scaled, 1), 3, 1e-3);
  player.Wheel({200, 300}, -2);
  // Each notch of the wheel is a factor of 1.1, so two notches back give 1 / (1.1 * 1.1).
  EXPECT_NEAR(scaled, 1 / 1.21, 1e-3);
  EXPECT_THAT(pan.screenPosition(), IsNear(Vector2(200, 300)));
  EXPECT_EQ(pan.state(), Idle);
  EXPECT_EQ(moved, Vector3());
  EXPECT_TRUE(taps.empty());
}

TEST_F(GestureTest, TheInterfaceAndCollidersWithGesturesComeBeforeTheScreen) {
  AddBox({0, 0, 100, 100});
  AddBall<TransformGesture>();
  player.Tap({50, 50});
  player.Drag(middle, middle + Vector2(384, 0));
  // The screen gesture shares the sum in moved, so its empty list of states shows that the ball's
  // gesture alone moved: 384 / 192 = 2 units.
  EXPECT_TRUE(states.empty());
  EXPECT_THAT(moved, IsNear(Vector3(2, 0, 0)));
}

TEST_F(GestureTest, OneFingerTurnsAPinnedGestureAboutItsObject) {
  AddBall<PinnedTransformGesture>();
  // Seen from the middle, the finger goes from 200 pixels right to 300 pixels up, which is a
  // quarter turn and a scale of 300 / 200 = 1.5.
  player.Drag(middle + Vector2(200, 0), middle + Vector2(0, 300));
  EXPECT_NEAR(turned, 90, 0.01);
  EXPECT_NEAR(scaled, 1.5, 1e-3);
  EXPECT_EQ(moved, Vector3());
}

TEST_F(GestureTest, DisablingTheManagerOrDestroyingTheObjectCancels) {
  auto& manager = SceneObject::Create("TouchManager").AddComponent<TouchManager>();
  player.Press({100, 100});
  player.Move({200, 100});
  manager.SetEnabled(false);
  player.Release();
  player.Tap(middle);
  EXPECT_THAT(std::exchange(states, {}), ElementsAre(Possible, Began, Changed, Cancelled, Idle));

  manager.SetEnabled(true);
  // The object goes away inside its own event. After the drag rig, tap and pan refer to destroyed
  // objects, so only the recorded states may be read.
  pan.transformStarted.Subscribe([&](Gesture&) { DestroyImmediate(rig); });
  player.Drag({100, 100}, {200, 100});
  EXPECT_THAT(states, ElementsAre(Possible, Began, Cancelled, Idle));
}

}  // namespace
}  // namespace orbis
