/*
 * Plays clips that change the scene, such as animation, visibility, mounted effects, nested
 * timelines, camera shake and bullet time, and checks the scene during and after the run. Play
 * spawns a Stage with ready-made children, puts the given clips on the Director's track, starts it
 * and lets one frame pass; the tests then mostly move on in quarter seconds. Clips name their
 * objects, and the Stage offers those names in a tree, in the director's references and in a
 * dictionary. Play does not remove an earlier stage, so a test that plays more than once destroys
 * the old one first, or CopiesOf would count its objects too.
 */
#include "engine/animation/animator.h"
#include "engine/timeline/playable_director.h"
#include "support/engine_test.h"
#include "support/pixels.h"
#include "timeline_json.h"

namespace orbis {
namespace {

class SceneClipsTest : public EngineTest {
 protected:
  // The clips are pasted into a JSON array, so several must be joined by commas. Encore's own clip
  // lasts 9 s, longer than the tests wait, so a copy that was started is still playing when it is
  // looked at. The name hero means the Animator in the tree but the object itself in the other two
  // places.
  void Play(const std::string& clips) {
    stage = Spawn(R"({"name": "Stage",
      "components": [{"type": "TimelineBehaviour", "_transformDictionary": {"hand": "#Hand", "hero": "#Hero"}}],
      "children": [
        {"name": "Hand", "position": [1, 2, 3]}, {"name": "Spark"},
        {"name": "Encore", "components": [)" +
                  DirectorJson("[0, 9]") + R"(]},
        {"name": "Hero", "components": [{"type": "Animator", "controller": {"parameters": {"Action": 0},
          "layers": [{"states": [{"name": "Idle"}, {"name": "Cast"}]}]}}]},
        {"name": "Director", "components": [
          {"type": "ReferenceDataTree", "_refDataDict": {"_Keys": ["hero", "hand", "encore"],
                                                         "_Values": ["#Hero:Animator", "#Hand:Transform", "#Encore"]}},)" +
                  DirectorJson(clips, R"("hero": "#Hero", "hand": "#Hand:Transform", "spark": "#Spark")") + "]}]}");
    director = Node("Director").object().GetComponent<PlayableDirector>();
    director->Play();
    Step();
  }

  Transform& Node(std::string_view name) { return *stage->transform().Find(name); }
  void Quarters(int count) { Step(count, 0.25); }

  /// Beside the one that the stage begins with.
  static int CopiesOf(std::string_view name) {
    // Starting at -1 leaves out the stage's own object: the original and one copy give -1 + 2 = 1.
    // It holds only while exactly one stage exists.
    int count = -1;
    Engine::current().scenes().VisitObjects(true,
                                            [&](SceneObject& object) { return count += object.name() == name, true; });
    return count;
  }

  // Keeps the timeline running to 2 s, so that the end of a 1 s clip and the end of the run can be
  // told apart.
  const std::string tail = ", [0, 2]";
  Ref<SceneObject> stage;
  Ref<PlayableDirector> director;
};

TEST_F(SceneClipsTest, ClipsAnimateHidePlaceAndDestroy) {
  // The clips for Hand's visibility and Hero's position last from 0.1 to 0.2, so a quarter-second
  // step can jump right over them; they must take effect nonetheless.
  Play(ClipJson(0, 1, "AnimatorPlayableAsset", R"("_refAnimator": ["hero"], "stateName": "Cast",
         "endSelector": {"selectType": "SetInt", "valueName": "Action", "valueInt": 3})") +
       "," + ClipJson(0.1, 0.1, "PlayableFireVisibleAsset", R"("VisibleObject": ["hand"])") + "," +
       ClipJson(0.1, 0.1, "PlayableObjectSetPositionAsset", R"("refControl": ["hero"], "refTarget": ["hand"])") + "," +
       ClipJson(0, 0.1, "PlayableDestroyObjectAsset", R"("ObjectToDestroy": ["spark"])"));
  Animator& animator = *Node("Hero").object().GetComponent<Animator>();
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Cast");
  // The end selector's value is there after the first frame, long before the clip ends.
  EXPECT_EQ(animator.GetInteger("Action"), 3);
  EXPECT_TRUE(Node("Hand").object().activeSelf());
  Quarters(3);
  EXPECT_FALSE(Node("Hand").object().activeSelf());
  EXPECT_THAT(Node("Hero").position(), IsNear(Vector3(1, 2, 3)));
  // Spark's clip was over at 0.1, yet Spark stays until the whole 1 s run ends with the fourth
  // quarter.
  EXPECT_TRUE(stage->transform().Find("Spark"));
  Quarters(1);
  EXPECT_FALSE(stage->transform().Find("Spark"));
}

TEST_F(SceneClipsTest, MountedEffectsLastForTheirClipOrTheRunAndNeverLonger) {
  struct Case {
    std::string type;
    std::string fields;
    std::string parent;
    // Copies left when the clip is over but the run is not: 1 for an effect that lasts as long as
    // the run, 0 for one that goes with its clip.
    int afterTheClip;
  };
  const Case cases[] = {
      {"PlayableMountAsset", R"("EffectPrefab": "#Spark", "NodeInit": "hand", "NodeMount": "hero")", "Hero", 1},
      {"PlayableMountAsset", R"("EffectPrefab": "#Spark", "NodeInit": "hand", "inline": true)", "Hand", 0},
      {"PlayableMountAsset", R"("EffectPrefab": "#Spark", "NodeMount": "hand", "EnableGenericBinding": true)", "Hand",
       1},
      {"PlayableObjectMountAsset", R"("effectPrefab": "#Spark", "refMountNode": ["hand"])", "Hand", 0},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.fields);
    Play(ClipJson(0, 1, entry.type, entry.fields) + tail);
    // Hand's position is expected even where the effect hangs under Hero: the place and the parent
    // come from different nodes.
    EXPECT_THAT(Node(entry.parent).GetChild(0).position(), IsNear(Vector3(1, 2, 3)));
    // Resuming must not mount a second copy.
    director->Pause();
    director->Resume();
    Quarters(1);
    EXPECT_EQ(CopiesOf("Spark"), 1);
    Quarters(3);
    EXPECT_EQ(CopiesOf("Spark"), entry.afterTheClip);

    director->Stop();
    director->Play();
    // This run is cut off inside the clip. The copies are counted a frame after Stop, which leaves
    // time for a deferred removal.
    Quarters(1);
    director->Stop();
    Step();
    EXPECT_EQ(CopiesOf("Spark"), 0);
    DestroyImmediate(stage);
  }
}

TEST_F(SceneClipsTest, ANestedTimelineStartsWhenItsFlagsSay) {
  // The digits are the copies after 1, 5 and 9 quarters: inside the clip, past its end at 1 s and
  // past the run's end at 2 s. Without flags the copy starts when the clip ends, with playOnStart
  // at its beginning, and with both flags at each, giving 1, 1, 2.
  const std::pair<std::string, std::string> cases[] = {
      {"", "011"}, {R"(, "playOnStart": true)", "111"}, {R"(, "playOnStart": true, "playOnEnd": true)", "112"}};
  for (const auto& entry : cases) {
    Play(ClipJson(0, 1, "PlayableNestAsset", R"("_refObject": ["encore"])" + entry.first) + tail);
    std::string copies;
    for (const int quarters : {1, 4, 4}) {
      // A pause or a resume must count neither as the clip's end nor as a new start.
      director->Pause();
      director->Resume();
      Quarters(quarters);
      copies += std::to_string(CopiesOf("Encore"));
    }
    EXPECT_EQ(copies, entry.second);
    EXPECT_EQ(stage->transform().children().back()->object().GetComponent<PlayableDirector>()->state(),
              PlayState::Playing);
    DestroyImmediate(stage);
  }
}

TEST_F(SceneClipsTest, ANestedTimelineDoesNotOutliveItsSceneAndNeedsATree) {
  const std::string clip = ClipJson(0, 1, "PlayableNestAsset", R"("_refObject": ["encore"], "playOnEnd": true)");
  Play(clip);
  DestroyImmediate(stage);
  Play(clip);
  // The director moves to the root and goes with the old scene, while the stage survives. Its clip
  // is thus cut off while the original Encore is still at hand, and playOnEnd must not leave a
  // copy behind.
  director->transform().SetParent(nullptr);
  DontDestroyOnLoad(*stage);
  engine().scenes().Open("Next", LoadSceneMode::Single);
  EXPECT_EQ(CopiesOf("Encore"), 0);

  Spawn(R"({"name": "Bare", "components": [)" + DirectorJson(clip) + "]}").GetComponent<PlayableDirector>()->Play();
  console.ExpectError("can not find data tree on Bare");
}

TEST_F(SceneClipsTest, AShakeEndsAtOnceWhenItsClipPauses) {
  Camera& camera = AddCamera({0, 0, -10});
  camera.isMain = true;
  Play(ClipJson(0, 1, "PlayableCameraShakeAsset", R"("m_Power": [1, 1, 0])"));
  Step(5);
  const Vector3 shaken = camera.transform().position();
  EXPECT_THAT(shaken, testing::Not(IsNear(Vector3(0, 0, -10))));
  director->Pause();
  Step(5);
  // The camera stays exactly where the pause caught it and does not go back to its starting place.
  EXPECT_EQ(camera.transform().position(), shaken);
}

TEST_F(SceneClipsTest, BulletTimeGivesBackTheScaleFromBeforeIt) {
  const std::string slow = R"("BulletTimeTimeScale": 0.5)";
  Play(ClipJson(0.25, 0.5, "PlayableBulletTimeAsset", slow) + "," + ClipJson(1, 0.5, "PlayableBulletTimeAsset", slow));
  Time().SetTimeScale(2);
  // Stopped before either clip has begun, the run must leave the scale alone.
  director->Stop();
  EXPECT_EQ(Time().timeScale(), 2);
  EXPECT_EQ(console.Count("OnBehaviourDelay"), 2);

  // On game time the clips would slow down their own director; unscaled time keeps its pace apart
  // from the scale that they set.
  director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
  director->Play();
  Quarters(3);
  // Halfway from 2 to the clip's 0.5, so the slowdown is gradual: 2 - 1.5 / 2 = 1.25.
  EXPECT_FLOAT_EQ(Time().timeScale(), 1.25);
  Quarters(3);
  EXPECT_FLOAT_EQ(Time().timeScale(), 0.5);
  Quarters(1);
  // The scale set by hand before the run comes back, neither 1 nor the 0.5 of the clips.
  EXPECT_EQ(Time().timeScale(), 2);
}

TEST_F(SceneClipsTest, EveryKindLoadsAndDoesNothingWithoutItsInputs) {
  std::string clips = "[0, 1]";
  for (const char* kind :
       {"AnimatorPlayableAsset", "PlayableDestroyObjectAsset", "PlayableFireVisibleAsset", "PlayableMountAsset",
        "PlayableNestAsset", "PlayableObjectMountAsset", "PlayableObjectSetPositionAsset", "PlayableObjectControlAsset",
        "PlayableObjectDirectionMovetoAsset", "PlayableObjectPathFindAsset", "PlayableObjectPathMoveAsset",
        "PlayableObjectMovetoAsset", "PlayableObjectLookAtAsset", "SelectorPlayableAsset", "PlayableBaseAsset"}) {
    clips += "," + ClipJson(0, 1, kind);
  }
  Play(clips);
  // Counted once the clips are running; five quarters then carry them past their end at 1 s, and
  // no object may have been added or lost.
  const size_t objects = engine().objects().count();
  Quarters(5);
  EXPECT_EQ(engine().objects().count(), objects);
  console.ExpectError("PlayableBaseAsset: creating its playable is not implemented");
}

}  // namespace
}  // namespace orbis
