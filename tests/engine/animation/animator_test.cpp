/*
 * Spawns a hero with an Animator and a child camera from JSON, advances the clock in quarter
 * seconds and checks what the animator did to transforms, fields, states and events. The fixture
 * builds the controller text around each test's fragment and keeps the newest animator and eye for
 * the checks; scripts reach the same animator through a Lua global. Time adds up over a test, so
 * an expected value depends on the steps taken before it.
 */
#include "engine/animation/animator.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public EngineTest {
 protected:
  // Takes the controller as raw JSON and pastes it in unquoted. A second call in one test spawns
  // another hero and points both fields and the Lua global at it, so references taken from the
  // earlier hero no longer match the fixture.
  void Animate(const std::string& controller) {
    SceneObject& hero =
        Spawn(R"({"name": "Hero", "components": [{"type": "Animator", "controller": )" + controller +
              R"(}], "children": [{"name": "Eye", "position": [0, 7, 0], "components": [{"type": "Camera"}]}]})");
    animator = hero.GetComponent<Animator>();
    eye = hero.transform().Find("Eye");
    lua().globals().Set("animator", animator);
  }

  // Wraps the clip in one layer with a single unnamed state, which plays from the first step
  // without a call to Play.
  void PlayClip(const std::string& clip) { Animate(R"({"layers": [{"states": [{"clip": )" + clip + "}]}]}"); }

  std::string StateAfterQuarters(int quarters) {
    Step(quarters, 0.25);
    return animator->GetCurrentAnimatorStateInfo().name;
  }

  Ref<Animator> animator;
  Ref<Transform> eye;
};

// After 0.25 s the smooth curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, so the x scale is 1 +
// 32 * 0.15625 = 6. The linear ones are a quarter of the way: alpha 0.75 and mask 2. The rotation
// must be blended as angles, 360 / 4 = 90 degrees; as orientations, its two keys are equal and
// nothing would turn.
TEST_F(AnimatorTest, ClipsDriveTransformsAndDescribedFields) {
  PlayClip(R"({"curves": [
    {"property": "localScale", "interpolation": "Smooth", "keys": [[0, 1, 1, 1], [1, 33, 1, 1]]},
    {"path": "Eye", "property": "localRotation", "keys": [[0, 0, 0, 0], [1, 0, 360, 0]]},
    {"path": "Eye", "component": "Camera", "property": "backgroundColor.a", "keys": [[0, 1], [1, 0]]},
    {"path": "Eye", "component": "Camera", "property": "cullingMask", "keys": [[0, 0], [1, 8]]},
    {"path": "Eye", "property": "active", "interpolation": "Step", "keys": [[0, 1], [0.5, 0]]}]})");
  const Camera& camera = *eye->object().GetComponent<Camera>();
  // The curve names only the alpha channel, so the other channels must keep the values they had.
  const float blue = camera.backgroundColor.b;
  Step(1, 0.25);
  EXPECT_THAT(animator->transform().localScale(), IsNear(Vector3(6, 1, 1)));
  EXPECT_THAT(eye->forward(), IsNear(kRight));
  EXPECT_FLOAT_EQ(camera.backgroundColor.a, 0.75);
  EXPECT_EQ(camera.backgroundColor.b, blue);
  EXPECT_EQ(camera.cullingMask, 2);
  EXPECT_TRUE(eye->object().activeSelf());

  // Two more seconds run past the last keys of a clip that does not loop, which must then hold its
  // end values. The mask has to reach 8 although the camera's own object has been switched off by
  // the same clip.
  Step(8, 0.25);
  EXPECT_FALSE(eye->object().activeSelf());
  EXPECT_EQ(camera.cullingMask, 8);
}

TEST_F(AnimatorTest, ParametersTriggersAndExitTimesLeadFromStateToState) {
  Animate(R"({"parameters": {"Normal": 1, "Tired": 0}, "triggers": ["Hit"], "layers": [{
    "anyState": [{"to": "Dead", "when": ["Normal == 2"]}],
    "states": [{"name": "Idle", "transitions": [{"to": "Attack", "when": ["Hit", "!Tired"]}]},
               {"name": "Attack", "speed": 2, "transitions": [{"to": "Idle"}]}, {"name": "Dead"}]}]})");
  // Conditions in one list must hold together. Tired blocks the way here, and Hit stays set
  // through the step, so clearing Tired alone lets the attack begin.
  Lua("animator:SetBool('Tired', true) animator:SetTrigger('Hit')");
  EXPECT_EQ(StateAfterQuarters(1), "Idle");
  Lua("animator:SetBool('Tired', false)");
  EXPECT_EQ(StateAfterQuarters(2), "Attack");
  // Attack's transition has no condition and is taken when the state has run out, which speed 2
  // brings about in half the time. Hit must be spent by then, or Idle would go straight back to
  // Attack.
  EXPECT_EQ(StateAfterQuarters(3), "Idle");

  Lua("animator:SetInteger('Normal', 2)");
  EXPECT_EQ(StateAfterQuarters(3), "Dead");
  // Normal is still 2, yet the rule for any state must not restart Dead on each step, and a plain
  // Play of the current state must not either: three quarters of a one-second state leave 0.75.
  // Only a Play with an explicit time rewinds it.
  Lua("animator:Play('Dead')");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75);
  Lua("animator:Play(Engine.Animator.StringToHash('Dead'), 0, 0)");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0);

  // Switching the object off and on resets the parameters as well as the state; with Normal still
  // at 2, the next step would lead to Dead again.
  animator->object().SetActive(false);
  animator->object().SetActive(true);
  EXPECT_EQ(StateAfterQuarters(1), "Idle");
  // This is the standard check value of CRC-32. The cast is there because its top bit is set,
  // which a signed 32-bit result would show as a negative number.
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926);
}

// Rest has no clip, so it stands for the eye's own height of 7. Halfway through the fade the
// height is 7 + (11 - 7) / 2 = 9, and the second layer at weight 0.5 pulls 11 towards 1, giving 6.
TEST_F(AnimatorTest, FadesAndLayersBlendAndAPropertyLeftAloneGoesBack) {
  Animate(R"({"layers": [
    {"states": [{"name": "Rest"},
                {"name": "Up", "clip": {"curves": [{"path": "Eye", "property": "localPosition.y", "keys": [[0, 11]]}]}}]},
    {"weight": 0, "states": [{"clip": {"curves": [{"path": "Eye", "property": "localPosition.y", "keys": [[0, 1]]}]}}]}]})");
  const auto height = [&] { return Step(1, 0.25), eye->localPosition().y; };
  animator->CrossFade("Up", 0.5);
  EXPECT_FLOAT_EQ(height(), 9);
  EXPECT_FLOAT_EQ(height(), 11);
  animator->SetLayerWeight(1, 0.5);
  EXPECT_FLOAT_EQ(height(), 6);
  animator->SetLayerWeight(1, 0);
  animator->Play("Rest");
  EXPECT_FLOAT_EQ(height(), 7);
  // Once no playing state drives the property, the animator must stop writing it; otherwise the
  // restored 7 would overwrite this 3.
  eye->SetLocalPosition({0, 3, 0});
  EXPECT_FLOAT_EQ(height(), 3);
}

TEST_F(AnimatorTest, EventsFireOnceALapAndMayDestroyTheirObject) {
  // The events are listed out of order on purpose. One second covers two laps, with events at 0,
  // 0.375, 0.5, 0.875 and 1.0, so Begin is heard a third time as the next lap starts.
  PlayClip(R"({"loop": true, "length": 0.5, "events": [[0.375, "Late"], [0, "Begin"]]})");
  Lua("heard = {} animator.onEvent:AddListener(function(name) heard[#heard + 1] = name end)");
  Step(4, 0.25);
  EXPECT_THAT(Lua<std::vector<std::string>>("return heard"), ElementsAre("Begin", "Late", "Begin", "Late", "Begin"));

  // An event may name a function of the animator itself, with its text as the argument. No
  // transition uses Go, so the trigger is still set when it is read.
  Animate(R"({"triggers": ["Go"], "layers": [{"states": [{"clip": {"events": [
    {"time": 0.1, "function": "Unheard"}, {"time": 0.2, "function": "SetTrigger", "text": "Go"}]}}]}]})");
  Step(1, 0.25);
  EXPECT_TRUE(animator->GetBool("Go"));
  EXPECT_EQ(console.Count("\"Unheard\" has no receiver"), 1);

  PlayClip(R"({"events": [[0, "First"], [0, "Second"]]})");
  int calls = 0;
  // Both events are due in the same step. The first call destroys the animator, so the loop that
  // sends them must notice this and drop the second.
  animator->onEvent.Subscribe([&](std::string) { ++calls, DestroyImmediate(animator->object()); });
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, FaultyContentIsRefusedOrReportedOnce) {
  // Pairs a faulty layer with a part of the message it must raise. Speed is undeclared in the
  // "much" row too, yet the complaint expected there is about the number. In the last row the
  // first key has one value after its time and the second has none.
  const std::pair<std::string, std::string> refused[] = {
      {R"({"states": []})", "has no states"},
      {R"({"states": [{"transitions": [{"to": "Nowhere"}]}]})", "is no state"},
      {R"({"states": [{"transitions": [{"when": ["Speed > 1"]}]}]})", "is no parameter"},
      {R"({"states": [{"transitions": [{"when": ["Speed > much"]}]}]})", "is no number"},
      {R"({"states": [{"clip": {"curves": [{"keys": [[1, 0], [0, 0]]}]}}]})", "in order of time"},
      {R"({"states": [{"clip": {"curves": [{"keys": [[0, 0], [1]]}]}}]})", "the same count"},
  };
  for (const auto& entry : refused) {
    EXPECT_THAT(ErrorOf([&] { Animate(R"({"layers": [)" + entry.first + "]}"); }), HasSubstr(entry.second));
  }

  // Each curve has a different fault: a missing child, a property that cannot be animated, a
  // fourth component on a vector of three, one value where three are needed, and a camera that
  // sits on the eye rather than the hero. Three steps must still give five messages, not fifteen.
  PlayClip(R"({"name": "Odd", "curves": [{"path": "Tail", "property": "active", "keys": [[0, 1]]},
    {"property": "parent", "keys": [[0, 1]]}, {"property": "localScale.w", "keys": [[0, 1]]},
    {"property": "localScale", "keys": [[0, 1]]}, {"component": "Camera", "property": "depth", "keys": [[0, 1]]}]})");
  Step(3);
  EXPECT_EQ(console.Count("the clip \"Odd\""), 5);
}

}  // namespace
}  // namespace orbis
