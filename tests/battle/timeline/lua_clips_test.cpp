/*
 * Plays timeline clips backed by a Lua table and checks which callbacks reach it, in what order,
 * and whether the Lua references are given back afterwards. Boot loads a table whose functions
 * note their own names; a test stages a director with one such clip, plays it, steps time and
 * reads the names with TakeNotes. A test that sets the global react gets it called from within the
 * callbacks, where it can stop or destroy the very director that is running.
 */
#include "engine/timeline/playable_director.h"
#include "support/game_test.h"
#include "timeline_json.h"

namespace orbis {
namespace {

using testing::ElementsAre;

// Each function asserts that it gets the table first and then a clip object tied to that same
// table. It notes its name before calling react, so the note stands even if react destroys the
// stage. OnPrepareFrame is recorded too, so its absence from the notes means that it was not
// called.
constexpr std::string_view kRecorder = R"(
  Clips = { Door = {} }
  for _, callback in ipairs({ "OnPlayableCreate", "OnGraphStart", "OnBehaviourPlay", "OnPrepareFrame", "OnProcessFrame",
                              "OnBehaviourPause", "OnGraphStop", "OnPlayableDestroy" }) do
    Clips.Door[callback] = function(t, self)
      assert(t == Clips.Door and self.luaCallTable == t)
      note(callback)
      if react then react(callback, self) end
    end
  end)";

class LuaClipsTest : public GameTest {
 protected:
  void SetUp() override { Boot(kRecorder); }

  // The clip ends at 0.25, so quarter-second steps soon pass it. The director is returned unplayed
  // and is also the Lua global that scripts use.
  Ref<PlayableDirector> Stage(const std::string& table = "Clips.Door") {
    const std::string clip = ClipJson(0, 0.25, "PlayableLuaTableAsset", R"("_luaEventName": "Knock", "_param": "twice",
      "_objectControl": ["door"], "_luaTablePath": ")" + table + "\"");
    SceneObject& stage = Spawn(R"({"name": "Stage", "children": [{"name": "Door"}], "components": [)" +
                               DirectorJson(clip, R"("door": "#Door")") + "]}");
    lua().globals().Set("director", stage.GetComponent<PlayableDirector>());
    return stage.GetComponent<PlayableDirector>();
  }
};

TEST_F(LuaClipsTest, TheTableHearsEveryCallbackButFramePreparation) {
  const size_t references = lua().referenceCount();
  Stage()->Play();
  Step(2, 0.25);
  EXPECT_THAT(TakeNotes(), ElementsAre("OnPlayableCreate", "OnGraphStart", "OnBehaviourPlay", "OnProcessFrame",
                                       "OnProcessFrame", "OnBehaviourPause", "OnGraphStop", "OnPlayableDestroy"));
  EXPECT_EQ(lua().referenceCount(), references);
}

TEST_F(LuaClipsTest, FunctionsAddedLaterCountExceptForTheFrames) {
  Lua("Clips.Late = {}");
  Stage("Clips.Late")->Play();
  // These functions come after Play. Knock and OnBehaviourPause are found all the same, but
  // OnProcessFrame is not taken up although frames follow, and OnBehaviourPlay is already over.
  Lua(R"(function Clips.Late:Knock(clip, name) kept = clip; note(name, clip.Param, clip.goOwner.name, clip.goControl.name) end
         function Clips.Late:OnBehaviourPlay() note("play") end
         function Clips.Late:OnProcessFrame() note("frame") end
         function Clips.Late:OnBehaviourPause() error("jammed") end)");
  Step(2, 0.25);
  console.ExpectError("jammed");
  // Lua still holds the finished clip, which has dropped its table; calling it must do nothing, so
  // no "play" is noted.
  Lua("kept:OnBehaviourPlay() assert(kept.luaCallTable == nil)");
  EXPECT_THAT(TakeNotes(), ElementsAre("Knock twice Stage Door"));
  Lua("kept:Init('Clips.Door') kept:ProcessFrame() kept:OnPlayableDestroy()");
  EXPECT_THAT(TakeNotes(), ElementsAre("OnProcessFrame", "OnPlayableDestroy"));
}

TEST_F(LuaClipsTest, AClipMayStopOrDestroyItsOwnDirectorAtAnyMoment) {
  const size_t references = lua().referenceCount();
  for (const char* deed :
       {"director:Stop()", "Engine.Object.Destroy(self.goOwner)", "Engine.Object.DestroyImmediate(self.goOwner)",
        "self.goOwner:SetActive(false)", "self:OnPlayableDestroy()"}) {
    for (const char* moment :
         {"OnPlayableCreate", "OnGraphStart", "OnBehaviourPlay", "OnProcessFrame", "OnBehaviourPause", "OnGraphStop"}) {
      const Ref<PlayableDirector> director = Stage();
      // react removes itself before the deed, since the deed may raise the same callback again.
      Lua(fmt::format("function react(callback, self) if callback == '{}' then react = nil; {} end end", moment, deed));
      Lua("director:Play()");
      Step(3, 0.25);
      const std::vector<std::string> notes = TakeNotes();
      EXPECT_EQ(std::count(notes.begin(), notes.end(), "OnPlayableDestroy"), 1) << deed << " in " << moment;
      EXPECT_EQ(notes.back(), "OnPlayableDestroy") << deed << " in " << moment;
      EXPECT_TRUE(!director || !director->playableGraph()->IsValid());
    }
  }
  EXPECT_EQ(lua().referenceCount(), references);
}

TEST_F(LuaClipsTest, AClipOutlivesItsLuaStateAndDoesWithoutItsTable) {
  const Ref<PlayableDirector> director = Stage();
  // Looping keeps the clip running across the restart, so the later Stop ends it when the Lua
  // state it began with is gone.
  director->wrapMode = DirectorWrapMode::Loop;
  DontDestroyOnLoad(director->object());
  director->Play();
  RestartGame();
  Stage("Clips.Missing")->Play();
  Step(2, 0.25);
  director->Stop();
  EXPECT_THAT(TakeNotes(), testing::IsEmpty());
}

TEST_F(LuaClipsTest, TheProbeWritesItsCallbacksToTheConsole) {
  Spawn(R"({"components": [{"type": "PlayableDirector", "playableAsset": {"type": "PlayableLuaCallAsset"}}]})");
  StepFor(1.1);
  for (const std::string callback : {"OnPlayableCreate", "OnGraphStart", "OnBehaviourPlay", "OnBehaviourPause",
                                     "OnGraphStop", "OnPlayableDestroy"}) {
    EXPECT_EQ(console.Count(callback + " Playable("), 1) << callback;
  }
}

}  // namespace
}  // namespace orbis
