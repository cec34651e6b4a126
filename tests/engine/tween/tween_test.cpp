/*
 * Checks the ease curves as plain functions and then runs tweens on a box, from C++ and from Lua.
 * The fixture's count callback records completions, so a test can tell a tween that finished from
 * one that was ended. Positions are compared after stepping a known time, which makes the expected
 * values plain arithmetic on the ease, the delay and the time scale.
 */
#include "core/scene/tween_extras.h"
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

TEST(EaseTest, StoredNumbersGiveTheStandardCurves) {
  // Pairs of a stored number and the curve's value at 0.3. The out-of-range 37 and -4 give the
  // same 0.51 as 0, which is 1 - 0.7 * 0.7.
  const std::pair<int, float> atThreeTenths[] = {
      {0, 0.51f},     {1, 0.3f},      {2, 0.10899f}, {3, 0.45399f},  {7, 0.18f},   {9, 0.657f},
      {11, 0.0081f},  {16, 0.03888f}, {18, 0.875f},  {20, 0.04606f}, {24, 0.875f}, {26, -0.0802f},
      {29, 0.06937f}, {30, 0.68062f}, {32, 0.9f},    {36, 1},        {37, 0.51f},  {-4, 0.51f}};
  for (const auto& [number, expected] : atThreeTenths) {
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(number), 0.3f), expected, 1e-4) << number;
  }
  for (int number = 0; number < 36; ++number) {
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(number), 0), 0, 1e-5) << number;
    // Sampled just short of 1, so the curve itself has to arrive there. The wide tolerance is for
    // curves that are steep at the end.
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(number), 0.999999f), 1, 5e-3) << number;
  }
  EXPECT_EQ(EnumName(Ease::Custom), "Custom");
}

class TweenTest : public EngineTest {
 protected:
  Transform& box = SceneObject::Create("Box").transform();
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, StartsAfterItsDelayFromWhereTheTargetIsThenAndFollowsTheTimeScale) {
  const TweenHandle tween = DOMove(box, {20, 0, 0}, 1)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnComplete(count);
  StepFor(0.25);
  box.SetPosition({10, 0, 0});
  StepFor(0.75);
  // Half a second of the tween has passed. It started from 10, where the box stood when the delay
  // ended, so halfway to 20 is 15.
  EXPECT_THAT(box.position(), IsNear(Vector3(15, 0, 0)));
  Time().SetTimeScale(2);
  StepFor(0.25);
  EXPECT_EQ(box.position(), Vector3(20, 0, 0));
  // The tween is already done: 0.25 seconds at double speed covered its second half. Completing it
  // again must not call count twice.
  tween->Complete();
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingOrDestroyingTheTargetEndsItSilently) {
  Transform& other = SceneObject::Create("Other").transform();
  DOMove(box, kUp, 1)->OnComplete(count);
  DOScale(box, kUp, 1)->OnComplete(count);
  const TweenHandle orphan = DOMove(other, kUp, 1)->OnComplete(count);
  StepFor(0.5);
  EXPECT_EQ(Tween::KillAll(box), 2);
  Destroy(other.object());
  StepFor(1);
  // No ease was set, and the default is at 1 - 0.5 * 0.5 = 0.75 halfway. The box stays where the
  // kill left it.
  EXPECT_THAT(box.position(), IsNear(kUp * 0.75f));
  EXPECT_TRUE(orphan->IsDone());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, JumpsTurnsAndShakesTakeTheirShapes) {
  DOJump(box, {8, 0, 0}, 3, 2, 1);
  DOLocalRotate(box, {0, 340, 0}, 0.5f)->SetEase(Ease::Linear);
  StepFor(0.25);
  // A quarter of the time is the top of the first of two hops, at the full height of 3. The turn
  // to 340 takes the short way, through -10, which reads as 350.
  EXPECT_THAT(box.position(), IsNear(Vector3(2, 3, 0)));
  EXPECT_NEAR(box.localEulerAngles().y, 350, 0.01);
  StepFor(0.75);

  DOLookAt(box, {0, 50, 0}, 1, true)->Complete();
  // The target is 50 up, but the last argument keeps the turn level, so only the direction along x
  // is left.
  EXPECT_THAT(box.forward(), IsNear(-kRight));

  DOShakePosition(box, 1, {2, 2, 0});
  Vector3 reach;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    reach = glm::max(reach, glm::abs(box.position() - Vector3(8, 0, 0)));
  }
  EXPECT_GT(glm::length(reach), 0.3f);
  // Each axis keeps within its own strength, and a strength of 0 leaves z untouched.
  EXPECT_TRUE(reach.x <= 2 && reach.y <= 2 && reach.z == 0);
  EXPECT_THAT(box.position(), IsNear(Vector3(8, 0, 0)));
}

TEST_F(TweenTest, BezierMovesBowAndResumeFromTheCurvesParameter) {
  TweenExtras::DoBezierMove(box, {}, {100, 0, 0}, 8, 1)->SetEase(Ease::Linear);
  StepFor(0.5);
  // The middle of a cubic curve gives its two inner points 3/8 each, so a bow of 8 shows as 6.
  EXPECT_THAT(box.position(), IsNear(Vector3(49.625f, -6, 0)));
  Tween::KillAll(box);

  const auto curve = std::make_shared<Bezier>(Bezier{{}, kUp, kUp * 2.0f, kUp * 3.0f, 0.5f});
  TweenExtras::DOBezierLocalMove(box, curve, 1)->SetEase(Ease::Linear);
  StepFor(0.5);
  // The curve already stood at 0.5, so half the time covers half of the rest. The tween writes the
  // parameter back, and the evenly spaced points turn 0.75 into 3 * 0.75 = 2.25.
  EXPECT_NEAR(curve->t, 0.75f, 1e-4);
  EXPECT_THAT(box.localPosition(), IsNear(kUp * 2.25f));
}

TEST_F(TweenTest, ScriptsChainTweensAndAFailingOneEndsAlone) {
  Lua(R"(
    local box = Engine.SceneObject.Find("Box").transform
    Engine.Tween.To(0, 1, 1, function() error("spilt") end)
    box:DOMove(Engine.Vector3(1, 2, 3), 0.1):SetEase(Engine.Ease.OutBounce):OnComplete(function()
      last = Engine.Tween.To(5, 7, 0.1, function(value) shown = value end)
    end))");
  // Long enough for the move and for the tween that its completion starts, 0.1 seconds each, while
  // the failing one would have lasted a full second.
  StepFor(0.3);
  console.ExpectError("spilt");
  EXPECT_EQ(box.position(), Vector3(1, 2, 3));
  EXPECT_TRUE(Lua<bool>("return last.isDone and shown == 7"));
}

}  // namespace
}  // namespace orbis
