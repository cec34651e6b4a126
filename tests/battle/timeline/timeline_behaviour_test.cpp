/*
 * Drives a TimelineBehaviour from Lua: the directors under a panel are played, paused, skipped and
 * stopped by name, and the end functions passed along must run once and then be released. SetUp
 * boots the game, spawns the panel and only then runs the script that gathers the directors and
 * leaves the globals timelines, open, open2 and noting to the tests. Open and Open2 carry the same
 * 1 s clip, and as one name is the beginning of the other, they also show how a prefix picks a
 * director. Notes taken after each step tell when an end function was called.
 */
#include "battle/timeline/control/timeline_behaviour.h"

#include "support/game_test.h"
#include "timeline_json.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TimelineBehaviourTest : public GameTest {
 protected:
  void SetUp() override {
    WriteAsset("Bundles/effects/Flash.json", R"({"type": "TimelineAsset", "duration": 2})");
    Boot();
    const std::string director = DirectorJson(ClipJson(0, 1, "SelectorPlayableAsset", R"("name": "Idle")"));
    const auto child = [&](const std::string& name) {
      return R"({"name": ")" + name + R"(", "components": [)" + director + "]}";
    };
    lua().globals().Set("panel", Spawn(R"({"components": [{"type": "TimelineBehaviour", "_timelinesObject": "#"}],
      "children": [)" + child("Open") + "," +
                                       child("Open2") + "]}"));
    // noting returns a new function at each call, so every end function handed over is an object
    // of its own, and one that is not released shows in the reference count.
    Lua(R"(timelines = panel:GetComponent(TimelineBehaviour)
           timelines:AddDirector()
           open, open2 = timelines:GetDirector("Open"), timelines.PlayableDictionary.Open2
           function noting(word) return function() note(word) end end)");
  }
};

TEST_F(TimelineBehaviourTest, EveryEndFunctionIsCalledOnceAndReleased) {
  const size_t references = lua().referenceCount();
  // Nothing plays yet, and two idle seconds do not count as done: the function waits for the end
  // of the run that follows.
  Lua("open:WaitDone(noting('waited'))");
  StepFor(2);
  Lua("timelines:PlayAndEndCall('Open', noting('first'))");
  StepFor(0.5);
  // Playing again starts over from 0 but keeps the first function waiting. The run stands at 0.5
  // when it is paused and at 0.9 after the 0.4 s that follow the resume, so nothing is noted yet;
  // without the new start it would have ended before the pause.
  Lua("timelines:PlayAndEndCall('Open', noting('second'))");
  StepFor(0.5);
  Lua("timelines:Pause('Open')");
  StepFor(2);
  Lua("timelines:Resume('Open')");
  StepFor(0.4);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  StepFor(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("waited", "first", "second"));
  EXPECT_TRUE(Lua<bool>("return open:IsDone() and not open:IsPlaying()"));

  // Switching the panel off ends the run without calling its function, which must still be
  // released. Play returns nil for a director that cannot run now as well as for an unknown name.
  Lua("timelines:PlayAndEndCall('Open', noting('never')) panel:SetActive(false)");
  Lua("assert(timelines:Play('Open') == nil and timelines:Play('Unknown') == nil)");
  Step(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_EQ(lua().referenceCount(), references);
}

TEST_F(TimelineBehaviourTest, StoppingAndSkippingMatchTheFirstStartedByPrefix) {
  // While nothing plays, PlayToEnd finds no run to skip, but GetPlayingDirector still answers with
  // the director of that name. Later Open2 is the first one started and its name begins with Open,
  // so both GetPlayingDirector and Stop choose it over Open itself.
  Lua(R"(assert(timelines:PlayToEnd("Open") == nil and timelines:GetPlayingDirector("Open") == open)
         timelines:PlayAndEndCall("Open2", noting("Open2"))
         timelines:PlayAndEndCall("Open", noting("Open"))
         assert(timelines:GetPlayingDirector("Open") == open2)
         timelines:Stop("Open"))");
  // Stop does not call the end function on the spot; the next frame does.
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("Open2"));
  // Open is the one run left that matches Op. Skipping puts it at 1, the end of its clip, and
  // switches it to manual updates; its end function again follows a frame later.
  Lua("assert(timelines:PlayToEnd('Op').time == 1 and open.timeUpdateMode == Engine.DirectorUpdateMode.Manual)");
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("Open"));
}

TEST_F(TimelineBehaviourTest, ARunStartedByAnEndFunctionCanStillBeStopped) {
  Lua("timelines:PlayAndEndCall('Open', function() timelines:Play('Open') end)");
  // The first run ends at 1 s and its end function starts another, which is about 0.2 s old when
  // StopAll has to find it.
  StepFor(1.2);
  Lua("assert(open:IsPlaying()) timelines:StopAll() assert(not open:IsPlaying())");
}

TEST_F(TimelineBehaviourTest, ASecondDirectorOfOneNameIsRefused) {
  // With a copy of Open under the same panel, gathering the directors again must raise an error
  // that quotes the name.
  Instantiate(*Lua<Ref<SceneObject>>("return open.object"), Lua<Transform*>("return panel.transform"));
  EXPECT_THAT(LuaError("timelines:AddDirector()"), HasSubstr("\"Open\" is registered already"));
}

TEST_F(TimelineBehaviourTest, ScriptsFindTracksClipsBindingsAndAssets) {
  // A track is found by its exact name, upper and lower case included, or by its type. Binding the
  // animator replaces the panel that was bound to the same track.
  Lua(R"(assert(open:GetTrack("Main") == open:GetTrack(Engine.PlayableTrack) and open:GetTrack("main") == nil)
         assert(open:GetPlayableAsset("Idle").name == "Idle" and open:GetPlayableAsset(PlayableNestAsset) == nil)
         open:SetGenericBinding("Main", panel)
         assert(open:GetGenericBinding("Main") == panel and open:GetGenericBinding("Other") == nil)
         local animator = panel:AddComponent(Engine.Animator)
         Utils.BindTimelineTrack(open, "Main", animator)
         assert(open:GetGenericBinding("Main") == animator)
         assert(Game.GameTools.GetPlayableLuaTableAsset(open.object, "Main") == nil)
         assert(Game.ResourceController.LoadTimelineAsset("effects/Flash").duration == 2))");
  EXPECT_EQ(console.Count("ResourceController.LoadTimelineAsset(effects/Flash)"), 1);

  // This director plays a bare asset with no timeline around it: the asset is still found by its
  // name, but there is no track to bind.
  lua().globals().Set("solo", Spawn(R"({"components": [{"type": "PlayableDirector",
    "playableAsset": {"type": "PlayableLuaTableAsset", "name": "Script"}}]})"));
  Lua("assert(Game.GameTools.GetPlayableLuaTableAsset(solo, 'Script').name == 'Script')");
  EXPECT_THAT(LuaError("Utils.BindTimelineTrack(solo:GetComponent(Engine.PlayableDirector), 'Script', nil)"),
              HasSubstr("has no timeline"));
}

TEST_F(TimelineBehaviourTest, RandomPlayStartsCopiesAtDifferentPoints) {
  const auto torch = Template(R"({"components": [{"type": "TimelineRandomPlay"},
    {"type": "PlayableDirector", "playableAsset": {"type": "TimelineAsset", "duration": 10}}]})");
  // No frame passes before the time is read, so the starting point must be set while the copy is
  // being made.
  const double first = Instantiate(*torch).GetComponent<PlayableDirector>()->time();
  const double second = Instantiate(*torch).GetComponent<PlayableDirector>()->time();
  EXPECT_TRUE(first > 0 && second > 0 && first != second);
}

}  // namespace
}  // namespace orbis
