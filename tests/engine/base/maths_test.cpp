/*
 * Checks rotations, damping, ray hits, curves, colours and random numbers against values that can
 * be worked out by hand or are widely known. The tests share no state, and each takes care to
 * include inputs at which the usual formula breaks down.
 */
#include <gtest/gtest.h>

#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "support/matchers.h"

namespace orbis {
namespace {

TEST(Rotation, EulerAnglesTurnAboutZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  // Z turns right to up, then X turns up to forward. With X first the result would be up.
  EXPECT_THAT(FromEuler({90, 0, 90}) * kRight, IsNear(kForward));
  EXPECT_THAT(FromEuler({90, 90, 0}) * kUp, IsNear(kRight));
  // At a pitch of 90 the turns about Y and Z merge into one; it is expected back as Y, with Z at
  // 0.
  for (const Vector3& angles : {Vector3(10, 200, 30), Vector3(300, 0, 350), Vector3(90, 40, 0), Vector3()}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
  }
}

TEST(Rotation, LookRotationSurvivesDegenerateDirections) {
  EXPECT_THAT(LookRotation({1, 0, 1}) * kUp, IsNear(kUp));
  // Looking straight up leaves no sideways axis to derive from the up direction.
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
  EXPECT_THAT(LookRotation({}) * kForward, IsNear(kForward));
  EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp));
}

TEST(SmoothDamp, ArrivesWithoutOvershooting) {
  float value = 0;
  // At this speed one step covers 8.3 units, so two would pass 10 if nothing held the value back.
  float velocity = 500;
  for (int step = 0; step < 120; ++step) {
    value = SmoothDamp(value, 10, velocity, 0.2f, 1 / 60.0f);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Geometry, RaysMeetPlanesAndBoxesOnlyAhead) {
  const Plane ground = Plane::FromPoint(kUp, {0, 1, 0});
  EXPECT_EQ(ground.Raycast({{0, 5, 0}, -kUp}), 4);
  EXPECT_FALSE(ground.Raycast({{0, 5, 0}, kUp}));
  EXPECT_FALSE(ground.Raycast({{0, 5, 0}, kRight}));
  const Bounds box{{0, 0, 5}, {1, 1, 1}};
  // The second vector is half the size, so the near face is at z = 4.
  EXPECT_EQ(box.Raycast({{}, kForward}), 4);
  EXPECT_FALSE(box.Raycast({{}, -kForward}));
  EXPECT_FALSE(box.Raycast({{2, 0, 0}, kForward}));
}

TEST(AnimationCurve, FollowsItsSlopesAndHoldsItsEnds) {
  // The slope is 5, so half a unit past the start gives 12.5.
  const auto line = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_EQ(line.Evaluate(0), 10);
  EXPECT_EQ(line.Evaluate(9), 20);
  // With flat ends the curve is 3t² - 2t³, which is 0.1875 - 0.03125 at a quarter.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

TEST(Color, ParsesOnlyWellFormedHex) {
  EXPECT_EQ(Color32::From(*Color::Parse("#ff800040")), (Color32{255, 128, 0, 64}));
  EXPECT_EQ(Color::Parse("#FFF"), kWhite);
  // "#-1-1-1" has the length of "#rrggbb", so its signs must be refused as digits.
  for (const char* text : {"", "fff", "#ff", "#ggg", "#-1-1-1"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Random, GivesThePublishedSequence) {
  Random random(5489);
  // This discards 9,999 draws; the value below is the well-known 10,000th of mt19937_64.
  for (int draw = 1; draw < 10000; ++draw) random.Next();
  EXPECT_EQ(random.Next(), 9981545732273789042u);
}

}  // namespace
}  // namespace orbis
