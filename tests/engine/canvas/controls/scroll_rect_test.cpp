/*
 * Drags, flicks and wheels a vertical scroll view and measures how far its content has moved. Pull
 * begins a drag and leaves the pointer down, so a test decides itself when to release, and
 * scrolled gives the distance from the top. The checks run in sequence, as each movement starts
 * from where the last one ended.
 */
#include "engine/canvas/controls/scroll_rect.h"

#include "support/interaction_test.h"

namespace orbis {
namespace {

/// A vertical view 400 high, at the top of content 2,000 high.
class ScrollRectTest : public InteractionTest {
 protected:
  ScrollRectTest() {
    view.horizontal = false;
    view.content = Add<UIBehaviour>({0, -1600, 200, 2000}, &view).rectTransform();
    Step();
  }

  // The content's top starts level with the view's top at 400, so this is 0 there and 1600 at the
  // bottom.
  float scrolled() const { return ScreenRect(*view.content).yMax() - 400; }

  /// Drags so far once the drag has begun, and holds.
  void Pull(float distance) {
    player.Press({100, 200});
    // The sideways move passes the drag threshold without scrolling a vertical view, so the
    // distance that follows counts in full.
    player.Move({120, 200});
    player.Move({120, 200 + distance}, 10);
  }

  ScrollRect& view = AddControl<ScrollRect>({0, 0, 200, 400});
};

TEST_F(ScrollRectTest, AFlickGlidesOnUntilAFingerStopsIt) {
  Pull(100);
  EXPECT_NEAR(scrolled(), 100, 0.01);
  EXPECT_EQ(ScreenRect(*view.content).x, 0);
  player.Release();
  StepFor(0.5);
  const float glided = scrolled();
  EXPECT_GT(glided, 200);
  player.Press({100, 200});
  StepFor(0.5);
  EXPECT_EQ(scrolled(), glided);
}

TEST_F(ScrollRectTest, BeyondItsEdgeItStretchesSpringsBackAndFallsSilent) {
  // With the time scale at 0, the spring still has to run, so it cannot depend on scaled time.
  Time().SetTimeScale(0);
  Pull(-200);
  // The pull of 200 is damped to 400 × (1 - 1 / (1 + 0.55 × 200 / 400)), about 86.27.
  EXPECT_NEAR(scrolled(), -86.27, 0.01);
  player.Release();
  StepFor(2);
  EXPECT_NEAR(scrolled(), 0, 0.01);
  int reports = 0;
  view.onValueChanged.Subscribe([&](Vector2) { ++reports; });
  Step(10);
  EXPECT_EQ(reports, 0);

  view.movementType = MovementType::Clamped;
  Pull(-200);
  EXPECT_NEAR(scrolled(), 0, 0.01);
  player.Release();
}

TEST_F(ScrollRectTest, TheWheelTheScrollbarAndThePositionAgree) {
  auto& bar = AddControl<Scrollbar>({200, 0, 20, 400});
  bar.direction = TrackDirection::BottomToTop;
  bar.handleRect = AddBox({}, kBlack, &bar).rectTransform();
  view.verticalScrollbar = bar;
  view.scrollSensitivity = 100;
  Vector2 reported;
  view.onValueChanged.Subscribe([&](Vector2 position) { reported = position; });

  player.Wheel({100, 200}, -4);
  // Four notches of 100 make 400 of the 1600 available, so the position falls from 1 to 0.75.
  EXPECT_NEAR(scrolled(), 400, 0.01);
  EXPECT_NEAR(reported.y, 0.75, 1e-4);
  // A view of one axis takes a wheel turned more sideways than down as a turn along its axis.
  PointerEventData sideways;
  sideways.scrollDelta = {-2, 1};
  view.OnScroll(sideways);
  EXPECT_NEAR(scrolled(), 200, 0.01);
  EXPECT_EQ(ScreenRect(*view.content).x, 0);
  player.Wheel({100, 200}, -2);
  // The handle is 400/2000 of the bar, or 80 high, and 0.75 of the remaining 320 puts its foot at
  // 240.
  EXPECT_THAT(ScreenRect(*bar.handleRect).min(), IsNear(Vector2(200, 240)));

  // Moving the handle 80 down puts its foot at 160 of 320, which is half of 1600.
  player.Drag({210, 250}, {210, 170});
  EXPECT_NEAR(scrolled(), 800, 0.1);
  view.SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(scrolled(), 1600, 0.01);
}

TEST_F(ScrollRectTest, ShiftingTheContentLeavesADragAlone) {
  Pull(100);
  view.ShiftContent({0, 500});
  // The pointer goes 10 further, so 600 becomes 610. That is a speed of 600 a second, whereas
  // counting the shift of 500 as movement would give far more.
  player.Move({120, 310});
  EXPECT_NEAR(scrolled(), 610, 0.01);
  EXPECT_LT(view.velocity.y, 700);
}

}  // namespace
}  // namespace orbis
