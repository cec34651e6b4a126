/*
 * Runs small timelines on a PlayableDirector and compares what their clips report with exact
 * expected text. A probe turns each callback into a line such as "A at 0.25" and gives it to a
 * hook, which stores the line in the fixture and then passes it to an optional reaction. In the
 * tests with probes, Direct comes first because it sets the director; the test then steps frames
 * and empties the stored lines. The last tests use stock tracks, Lua bindings and faulty JSON
 * instead.
 */
#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Hook = std::function<void(const std::string& line)>;

class Probe : public PlayableBehaviour {
 public:
  Probe(std::string name, Hook hook) : m_Name(std::move(name)), m_Hook(std::move(hook)) {}

  void OnPlayableCreate(const Playable&) override { m_Hook(m_Name + " create"); }
  void OnGraphStart(const Playable&) override { m_Hook(m_Name + " start"); }
  void OnBehaviourPlay(const Playable& playable) override { m_Hook(m_Name + (playable.resumed ? " resume" : " play")); }
  void ProcessFrame(const Playable& playable) override { m_Hook(fmt::format("{} at {:g}", m_Name, playable.time)); }
  void OnBehaviourPause(const Playable&) override { m_Hook(m_Name + " pause"); }
  void OnGraphStop(const Playable&) override { m_Hook(m_Name + " stop"); }
  void OnPlayableDestroy(const Playable&) override { m_Hook(m_Name + " destroy"); }

 private:
  std::string m_Name;
  Hook m_Hook;
};

class ProbeAsset : public PlayableAsset {
 public:
  explicit ProbeAsset(Hook hook) : m_Hook(std::move(hook)) {}
  // The name is read when the graph is built, so setting it after the asset was created is early
  // enough.
  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject&) override { return std::make_shared<Probe>(name(), m_Hook); }

 private:
  Hook m_Hook;
};

class DirectorTest : public EngineTest {
 protected:
  struct Clip {
    std::string name;
    double start;
    double duration;
  };

  // The hooks hold this fixture, and a clip that is still running can report while the engine
  // stops. Stopping here lets those lines arrive while m_Lines and react still exist.
  ~DirectorTest() override { StopEngine(); }

  // Puts the clips on one track in the order given, which need not be the order of their starts.
  // Each call makes a new object and points director at it.
  void Direct(const std::vector<Clip>& clips) {
    const auto track = CreateAsset<PlayableTrack>();
    for (const Clip& clip : clips) {
      const auto asset = CreateAsset<ProbeAsset>([this](const std::string& line) {
        // Stored before the reaction runs, so lines that the reaction causes come after the line
        // that set it off.
        m_Lines.push_back(line);
        if (react) react(line);
      });
      asset->SetName(clip.name);
      track->clips.push_back({clip.start, clip.duration, asset});
    }
    const auto timeline = CreateAsset<TimelineAsset>();
    timeline->tracks.push_back(track);
    director = SceneObject::Create().AddComponent<PlayableDirector>();
    director->SetPlayableAsset(timeline);
  }

  /// The callbacks since the last look.
  std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(m_Lines, {}), ", ")); }
  // The first frame after Play shows time 0, so the n-th call after it shows (n - 1) * 0.25.
  std::string Quarter() {
    Step(1, 0.25);
    return Heard();
  }

  Ref<PlayableDirector> director;
  std::function<void(const std::string&)> react;

 private:
  std::vector<std::string> m_Lines;
};

TEST_F(DirectorTest, ARunGivesItsCallbacksInTheDocumentedOrder) {
  // B is listed first but starts later: creation follows the list, while start, stop and destroy
  // follow the clips' start times.
  Direct({{"B", 0.25, 0.5}, {"A", 0, 0.25}});
  director->Play();
  EXPECT_EQ(Heard(), "B create, A create, A start, B start");
  EXPECT_EQ(Quarter(), "A play, A at 0");
  // At 0.25 clip A has reached its end. It still gets that last frame and its pause before B
  // begins.
  EXPECT_EQ(Quarter(), "A at 0.25, A pause, B play, B at 0");
  EXPECT_EQ(Quarter(), "B at 0.25");
  EXPECT_FALSE(director->playableGraph()->IsDone());
  // B ends at 0.25 + 0.5 = 0.75, which is also the end of the timeline, so this one frame closes
  // the clip and tears down the graph.
  EXPECT_EQ(Quarter(), "B at 0.5, B pause, A stop, B stop, A destroy, B destroy");
  EXPECT_TRUE(director->playableGraph()->IsDone());
  EXPECT_FALSE(director->playableGraph()->IsValid());
}

TEST_F(DirectorTest, ClipsShorterThanAFramePlayOnceEach) {
  Direct({{"First", 0, 0}, {"Blink", 0.125, 0.0625}, {"Edge", 0.25, 0}, {"Last", 1, 0}});
  director->Play();
  Heard();
  EXPECT_EQ(Quarter(), "First play, First at 0, First pause");
  // Blink runs from 0.125 to 0.1875, between the frames at 0 and 0.25. It is still played, with
  // its time held to its length of 0.0625.
  EXPECT_EQ(Quarter(), "Blink play, Blink at 0.0625, Blink pause, Edge play, Edge at 0, Edge pause");
  EXPECT_EQ(Quarter(), "");
  EXPECT_EQ(Quarter(), "");
  EXPECT_THAT(Quarter(), testing::StartsWith("Last play, Last at 0, Last pause, First stop"));
}

TEST_F(DirectorTest, PausingInterruptsAClipAndJumpingPassesClipsOver) {
  Direct({{"A", 0, 1}, {"B", 1, 1}, {"C", 2, 1}});
  director->Play();
  Quarter();
  director->Pause();
  EXPECT_EQ(Quarter(), "A pause, A stop, B stop, C stop");
  director->Resume();
  // The paused frame added no time: the clip stood at 0 and goes on at 0 + 0.25.
  EXPECT_EQ(Quarter(), "A start, B start, C start, A resume, A at 0.25");
  director->SetTime(2);
  // The jump to 2 and the frame's 0.25 land inside C, and B, which lies wholly before, reports
  // nothing.
  EXPECT_EQ(Quarter(), "A pause, C play, C at 0.25");
}

TEST_F(DirectorTest, LoopsHoldsAndIsEvaluatedByHand) {
  Direct({{"A", 0, 0.375}});
  director->wrapMode = DirectorWrapMode::Loop;
  director->Play();
  Step(2, 0.25);
  Heard();
  // The clock goes from 0.25 to 0.5, past the end at 0.375, so the clip gets its end first and
  // then starts over at 0.5 - 0.375 = 0.125.
  EXPECT_EQ(Quarter(), "A at 0.375, A pause, A play, A at 0.125");

  director->wrapMode = DirectorWrapMode::Hold;
  Quarter();
  EXPECT_EQ(Quarter(), "A at 0.375");
  EXPECT_TRUE(director->playableGraph()->IsDone() && director->playableGraph()->IsValid());

  director->Stop();
  Heard();
  director->SetTime(0.125);
  director->Evaluate();
  // Evaluate builds a graph and shows one moment without running it, hence no start line, and the
  // frame after it adds nothing. For the same reason no stop line comes below.
  EXPECT_EQ(Quarter(), "A create, A play, A at 0.125");
  director->object().SetActive(false);
  EXPECT_EQ(Heard(), "A pause, A destroy");
}

TEST_F(DirectorTest, WhateverACallbackDoesToItsDirectorEveryCallbackIsPaired) {
  const std::function<void()> deeds[] = {
      [&] { director->Stop(); },
      [&] { DestroyImmediate(director->object()); },
      [&] { director->SetPlayableAsset(nullptr); },
      [&] { director->Stop(), director->Play(); },
      [&] { director->Pause(), director->Evaluate(), director->Resume(); },
      [&] { throw Error("deliberate"); },
  };
  // Seven moments with six deeds each, and a fresh director for every pair.
  for (const std::string moment : {"A create", "A start", "A play", "A at 0.25", "A pause", "A stop", "A destroy"}) {
    for (const auto& deed : deeds) {
      Direct({{"A", 0, 0.5}, {"B", 0, 0.75}});
      bool done = false;
      react = [&](const std::string& line) {
        // The flag is set before the deed runs, so a deed that restarts the director does not set
        // itself off again.
        if (line == moment && !std::exchange(done, true)) deed();
      };
      director->Play();
      // An undisturbed run takes four frames, at 0, 0.25, 0.5 and 0.75, so ten leave room for a
      // second run after a restart.
      Step(10, 0.25);
      // The reaction refers to locals of this round and must be gone before they are.
      react = nullptr;

      const std::string heard = Heard();
      // Splitting gives one piece more than the word has occurrences. That does no harm, as only
      // two such counts are compared.
      const auto count = [&](std::string_view word) { return Split(ReplaceAll(heard, word, "|"), '|').size(); };
      EXPECT_TRUE(done);
      EXPECT_EQ(count("create"), count("destroy")) << heard;
      EXPECT_EQ(count("start"), count("stop")) << heard;
      EXPECT_EQ(count("play"), count("pause")) << heard;
      console.TakeErrors("deliberate");
    }
  }
}

TEST_F(DirectorTest, ACallbackThatAlwaysRestartsItsDirectorIsCutOff) {
  Direct({{"A", 0, 1}});
  react = [&](const std::string& line) {
    // Play leads to a new "A start", so without a limit in the director this would go round
    // forever.
    if (line == "A start") director->Stop(), director->Play();
  };
  director->Play();
  react = nullptr;
  EXPECT_GT(console.TakeErrors("without end"), 0);
}

TEST_F(DirectorTest, StockTracksActivateAndPoseTheirBoundObjects) {
  SceneObject& stage = Spawn(R"({"components": [{"type": "PlayableDirector",
      "bindings": {"Light": "#Lamp", "Walk": "#Hero"}, "playableAsset": {"type": "TimelineAsset", "tracks": [
        {"type": "ActivationTrack", "name": "Light", "postPlaybackState": "Revert", "clips": [[0.25, 0.25]]},
        {"type": "AnimationTrack", "name": "Walk", "clips": [
          {"asset": {"type": "AnimationPlayableAsset", "clip": {"events": [[0.5, "Halfway"]],
            "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 4]]}]}}},
          {"start": 0.5, "duration": 1, "asset": {"type": "AnimationPlayableAsset", "clip": {
            "curves": [{"property": "localPosition.x", "keys": [[0, 9]]}]}}}]}]}}],
    "children": [{"name": "Lamp"}, {"name": "Hero", "components": [{"type": "Animator", "controller": {"layers": [
      {"states": [{"clip": {"curves": [{"property": "localPosition.x", "keys": [[0, -1]]}]}}]}]}}]}]})");
  const SceneObject& lamp = stage.transform().Find("Lamp")->object();
  const Transform& hero = *stage.transform().Find("Hero");
  std::vector<std::string> events;
  hero.object().GetComponent<Animator>()->onEvent.Subscribe([&](std::string name) { events.push_back(name); });

  std::vector<float> places;
  std::string lit;
  for (int frame = 0; frame < 7; ++frame) {
    Step(1, 0.25);
    places.push_back(hero.localPosition().x);
    lit += lamp.activeSelf() ? "+" : "-";
  }
  // The clips overlap from 0.5 to 1. At 0.75 both weigh one half, so 3 and 9 give 6, and from 1 on
  // the second holds 9. At 1.5 the timeline is over and the Animator's own clip sets -1 again.
  EXPECT_THAT(places, ElementsAre(0, 1, 2, 6, 9, 9, -1));
  // The lamp is on from 0.25 up to but not including 0.5. The last frame ends the run, and Revert
  // brings back the active state it had before.
  EXPECT_EQ(lit, "-+----+");
  EXPECT_THAT(events, ElementsAre("Halfway"));
}

TEST_F(DirectorTest, ScriptsBindTracksOfOneNameApartDuringARunAndHearOfTheEnd) {
  // Both tracks are called Twin, so a binding by name could not tell them apart. The script
  // therefore binds through each output's sourceObject, and does so after Play.
  lua().globals().Set("stage", Spawn(R"({"components": [{"type": "PlayableDirector", "playOnAwake": false,
    "playableAsset": {"type": "TimelineAsset", "duration": 0.5, "tracks": [
      {"type": "ActivationTrack", "name": "Twin"}, {"type": "ActivationTrack", "name": "Twin"}]}}]})"));
  Lua(R"(director, flag = stage:GetComponent(Engine.PlayableDirector), Engine.SceneObject("Flag")
         director:Play()
         local outputs = director.playableAsset.outputs
         director:SetGenericBinding(outputs[2].sourceObject, flag)
         assert(director:GetGenericBinding(outputs[1].sourceObject) == nil)
         director.stopped:AddListener(function() ended = true end)
         assert(director.state == Engine.PlayState.Playing))");
  StepFor(0.6);
  // The track has no clip, so it keeps the flag switched off. Flag and ended are Lua globals,
  // which lets this second chunk read them.
  EXPECT_TRUE(Lua<bool>("return ended and not flag.activeSelf"));
}

TEST_F(DirectorTest, FaultyTimelinesAreRefusedWhenRead) {
  const std::pair<std::string, std::string> cases[] = {
      {R"([null])", "a track is null"},
      {R"([{"clips": [[-1, 1]]}])", "cannot start at -1"},
      {R"([{"type": "AnimationTrack", "clips": [{"asset": {"type": "TimelineAsset"}}]}])", "takes a Engine.Animation"},
  };
  for (const auto& entry : cases) {
    const std::string json = R"({"components": [{"type": "PlayableDirector", "playableAsset":
        {"type": "TimelineAsset", "tracks": )" +
                             entry.first + "}}]}";
    // The error has to come while the template is read, before a director exists that could play
    // the timeline.
    EXPECT_THAT(ErrorOf([&] { Template(json); }), HasSubstr(entry.second));
  }
}

}  // namespace
}  // namespace orbis
