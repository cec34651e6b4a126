/*
 * Checks where the effects of timeline clips appear, how they move and when they go, and how the
 * caster turns. SparkClip writes a clip that spawns the spark, and Attack stages a battle with
 * such clips and plays them up to the first frame, after which a test steps on and compares
 * positions worked out by hand. The test of mounts differs: it makes an effect timeline of each
 * case and plays them one after another in the same battle.
 */
#include "battle_test.h"
#include "engine/particles/particle_system_renderer.h"

namespace orbis {
namespace {

using testing::IsEmpty;

class EffectClipsTest : public BattleTest {
 protected:
  // `fields` comes after a comma, so it must hold at least one member.
  static std::string SparkClip(const std::string& type, const std::string& fields, double duration = 1) {
    return ClipJson(0, duration, type, R"("effectPrefab": "@effects/Spark", )" + fields);
  }

  /// Plays the clips as an attack on 21, 22 and 25, up to its first frame.
  void Attack(const std::string& clips) {
    Stage(clips);
    // The values are 0, so the targets keep their HP and serve as places to aim at.
    Lua("attack(entry('Null', { hit(21, 0), hit(22, 0), hit(25, 0) }))");
    Step();
  }
};

TEST_F(EffectClipsTest, AMountedEffectStartsAtTheFireNodeAndFollowsTheFirstNodeThatItHas) {
  struct Case {
    const char* nodes;
    const char* parent;
    Vector3 position;
  };
  // The parent is the mount node if there is one, else the hit node, else the fire node. The start
  // is the fire node if there is one, else the parent. In the third case the spark therefore
  // starts at the caster's head, (0, 2, 0), but hangs on the target's.
  const Case cases[] = {
      {R"("hitNode": ["Target", "head"])", "Battle/B/Knight/Head/Inverse", {10, 2, 0}},
      {R"("fireNode": ["Caster", "head"])", "Battle/A/Knight/Head/Inverse", {0, 2, 0}},
      {R"("fireNode": ["Caster", "head"], "hitNode": ["Target", "head"])", "Battle/B/Knight/Head/Inverse", {0, 2, 0}},
      {R"("fireNode": ["Global", "sky"], "mountNode": ["Target", "head"])", "Battle/B/Knight/Head/Inverse", {0, 9, 0}},
      {R"("fireNode": ["Caster", "hand"], "mountNode": ["Global", "sky"])", "Battle/Sky", {0, 0, 0}},
      {R"("mountNode": ["Target", "head"])", "Battle/B/Knight/Head/Inverse", {10, 2, 0}},
      {R"("mountNode": ["Global", "sky"], "hitNode": ["Target", "head"])", "Battle/Sky", {0, 9, 0}},
  };
  for (size_t index = 0; index < std::size(cases); ++index) {
    WriteEffect(fmt::format("E{}", index), SparkClip("PlayableEffectMountAsset", cases[index].nodes, 0.1));
  }
  Stage("");
  for (size_t index = 0; index < std::size(cases); ++index) {
    SCOPED_TRACE(cases[index].nodes);
    Lua(fmt::format("hero[11]:PlayEffectAction({{ effects = {{ entry('E{}', {{ hit(21, 0) }}) }} }})", index));
    Step();
    ASSERT_EQ(All("Spark").size(), 1u);
    const Transform& spark = *All("Spark")[0];
    EXPECT_EQ(spark.parent()->path(), cases[index].parent);
    EXPECT_THAT(spark.position(), IsNear(cases[index].position));
    EXPECT_THAT(spark.up(), IsNear(kUp)) << "heads are tilted, and effects must not be";
    // The clips last 0.1 seconds, so the spark is gone before the next case counts to one.
    StepFor(0.2);
  }
  // Four cases mount on this head, and they must share one "Inverse" object.
  EXPECT_EQ(All("Inverse", &hero(21).object()).size(), 1u);
}

TEST_F(EffectClipsTest, AMultipleMountMakesOneEffectATargetAndAPauseMakesNoMore) {
  // Three targets give three sparks. The second clip asks for index 1, but the attack has a single
  // entry, so it adds none.
  Attack(SparkClip("PlayableEffectMountAsset", R"("multiple": true, "hitNode": ["Target", "hand"])") + "," +
         SparkClip("PlayableEffectMountAsset", R"("index": 1, "hitNode": ["Target", "hand"])"));
  auto& director = *All("Attack")[0]->object().GetComponent<PlayableDirector>();
  director.Pause();
  director.Resume();
  Step();
  ASSERT_EQ(All("Spark").size(), 3u);
  EXPECT_THAT(All("Spark")[2]->position(), IsNear(Vector3(10, 0, 5)));
  StepFor(1.1);
  EXPECT_THAT(All("Spark"), IsEmpty());
}

TEST_F(EffectClipsTest, ShotsTakeTheirWaysAndEndOnArriving) {
  const std::string way = R"("fireNode": ["Caster", "hand"], "hitNode": ["Target", "hand"], )";
  Attack(SparkClip("PlayableEffectMoveAsset", way + R"("m_Ease": 5, "destroyDelayTime": 0.5)") + "," +
         SparkClip("PlayableEffectJumpAsset", way + R"("jumpPower": 3)") + "," +
         SparkClip("PlayableEffectBezierMoveAsset", way + R"("RandomOffsetY": [4, 4])") + "," +
         SparkClip("PlayableEffectBallisticAsset", way + R"("normalDistance": 5)", 2) + "," +
         SparkClip("PlayableEffectBallisticAsset", way + R"("normalDistance": 0)"));
  const std::vector<Transform*> sparks = All("Spark");
  ASSERT_EQ(sparks.size(), 5u);
  StepFor(0.5);
  // Halfway in time the eased shot has gone 10 × 0.5² = 2.5.
  EXPECT_THAT(sparks[0]->position(), IsNear(Vector3(2.5f, 0, 0)));
  EXPECT_THAT(sparks[0]->forward(), IsNear(kRight));
  EXPECT_THAT(sparks[1]->position(), IsNear(Vector3(5, 3, 0)));
  // Equal bounds fix the random offset at 4. The two inner points of a cubic curve together weigh
  // 0.75 at its middle, which gives the height 0.75 × 4 = 3.
  EXPECT_THAT(sparks[2]->position(), IsNear(Vector3(4.9625f, 3, 7.5f)));
  EXPECT_THAT(sparks[3]->position(), IsNear(Vector3(0)));
  // The beam stays at the caster and stretches instead: 10 units over a normal distance of 5
  // doubles its length scale of 2. A normal distance of 0 leaves the scale as it is.
  EXPECT_FLOAT_EQ(sparks[3]->object().GetComponent<ParticleSystemRenderer>()->lengthScale, 4);
  EXPECT_FLOAT_EQ(sparks[4]->object().GetComponent<ParticleSystemRenderer>()->lengthScale, 2);

  StepFor(0.95);
  // From here on the pointers to the second and third sparks must not be used, as those shots
  // ended on arriving. The last beam is still there although its clip lasted 1 second.
  ASSERT_EQ(All("Spark").size(), 3u) << "the straight shot lingers, and the beams last";
  EXPECT_THAT(sparks[0]->position(), IsNear(Vector3(10, 0, 0)));
  StepFor(0.1);
  EXPECT_EQ(All("Spark").size(), 2u);
}

TEST_F(EffectClipsTest, TheCasterTurnsUprightToItsTargetAndBack) {
  Attack(ClipJson(0, 0.25, "PlayableCasterTurnAsset", R"("targetNode": ["Target", "head"],
    "useLocalOffset": true, "localOffset": [0, 0, 4], "useGlobalOffset": true, "globalOffset": [0, 0, 6])") +
         "," + ClipJson(0.5, 0.25, "PlayableLocalRotateToAsset", R"("rotation": [0, 270, 0])") + "," +
         ClipJson(0, 1, "PlayableBuffIconEnableAsset"));
  console.ExpectError("not implemented");
  // The head at (10, 2, 0) plus the offsets 4 and 6 along z gives (10, 2, 10). The height is
  // dropped for the turn, hence the direction (1, 0, 1) below.
  EXPECT_EQ(console.Count("Knight turnto Knight value (0.0, 0.0, 0.0) -> (10.0, 2.0, 10.0)"), 1);
  StepFor(0.3);
  EXPECT_THAT(hero(11).transform().forward(), IsNear(glm::normalize(Vector3(1, 0, 1))));
  StepFor(0.5);
  EXPECT_THAT(hero(11).transform().forward(), IsNear(-kRight));
}

}  // namespace
}  // namespace orbis
