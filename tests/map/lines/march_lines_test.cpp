/*
 * Draws lines through a LineManager, from a script and from C++, and checks where their strips
 * lie, what their vertices carry and how parked objects are used again. The fixture spawns a
 * manager for each test and gives it a small template as prefab; Strip and Data then reach a
 * line's mesh through its id. The last test stands apart: it steps a glow effect through a wait
 * that depends on its progress.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "map/lines/line_grow_twinkle.h"
#include "map/lines/line_manager.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::Each;

class MarchLinesTest : public EngineTest {
 protected:
  MarchLinesTest() {
    lines = Spawn(R"({"components": [{"type": "LineManager", "YScale": 5}]})").GetComponent<LineManager>();
    // The mesh is one unit long on y, and its parent is tipped 90 degrees about x, so the strip's
    // length runs along the line's z axis.
    lines->LinePrefab = Template(R"({"children": [{"rotation": [90, 0, 0], "children": [{"components": [
      {"type": "MeshFilter", "mesh": {"type": "Mesh", "data": {"vertices": [[0, -0.5, 0], [0, 0.5, 0]]}}}]}]}]})");
  }

  MeshFilter& Strip(int id) { return *lines->GetLineObject(id)->GetComponentInChildren<MeshFilter>(); }
  const MeshData& Data(int id) { return Strip(id).sharedMesh()->data(); }

  Ref<LineManager> lines;
};

TEST_F(MarchLinesTest, ALineSpansItsPointsAndCarriesItsOwnColourAndFlow) {
  Lua(R"(local lines, V, C = Game.Map.LineManager.Instance, Engine.Vector3, Engine.Color
         assert(lines:DrawLine(V(10, 0, 10), V(40, 0, 50), C(1, 0, 0, 1), 2) == 1)
         assert(lines:DrawLine(V(5, 0, 5), V(5, 0, 5), C(0, 1, 0, 1), 3) == 2))");
  EXPECT_LT(glm::distance(Strip(1).transform().TransformPoint({0, -0.5f, 0}), {10, 0, 10}), 1e-3);
  EXPECT_LT(glm::distance(Strip(1).transform().TransformPoint({0, 0.5f, 0}), {40, 0, 50}), 1e-3);
  // The first number is the length divided by YScale: the points lie 30 and 40 apart on x and z,
  // so 50 / 5 = 10. The second is the flow.
  EXPECT_THAT(Data(1).uv2, testing::ElementsAre(Vector2(10, 2), Vector2(10, 2)));
  EXPECT_EQ(lines->GetLineObject(2)->transform().rotation(), Quaternion());

  lines->ModifyLine(2, {}, {0, 0, 100}, {0, 1, 0, 1}, 3);
  lines->ModifyLineSpeed(2, 7);
  lines->ModifyLineColor(2, {0, 0, 1, 1});
  // 100 / 5 = 20 comes from ModifyLine and must outlast the change of speed from 3 to 7.
  EXPECT_THAT(Data(2).uv2, Each(Vector2(20, 7)));
  EXPECT_THAT(Data(2).colors, Each(Color32{0, 0, 255, 255}));
  EXPECT_THAT(Data(1).colors, Each(Color32{255, 0, 0, 255}));
}

TEST_F(MarchLinesTest, ParkedLinesComeBackLastFirstUnderNewHandles) {
  const auto draw = [&] { return lines->GetLineObject(lines->DrawLine({}, kForward, {}, 1)); };
  const Ref<SceneObject> first = draw(), second = draw(), lost = draw();
  // The second 2 and the unknown 99 must do nothing; parked twice, one object could be handed out
  // for two lines.
  for (const int id : {1, 2, 3, 2, 99}) lines->BackLine(id);
  lines->ModifyLine(1, {}, kRight, {}, 1);
  EXPECT_EQ(first->transform().localPosition(), Vector3(1000));
  EXPECT_EQ(lines->GetLineId(first), -1);
  Destroy(*lost);
  Step();

  EXPECT_EQ(draw(), second);
  EXPECT_EQ(draw(), first);
  // Handles aren't reused: 1 to 3 are spent, the destroyed object is passed over without taking
  // one, so second gets 4 and first gets 5.
  EXPECT_EQ(lines->GetLineId(first), 5);
  EXPECT_FALSE(lines->GetLineObject(1));

  // No object is parked by now, so the draw has to copy this prefab, which has no mesh. The failed
  // copy must not stay among the children.
  lines->LinePrefab = Template(R"({"name": "Bare"})");
  EXPECT_THAT(ErrorOf(draw), testing::HasSubstr("Bare"));
  EXPECT_EQ(lines->transform().childCount(), 2);
}

TEST_F(MarchLinesTest, TheGlowFlashesWhenTheLoopHasComeAsFarAsTheLine) {
  const SceneObject& effect = Spawn(R"({"components": [{"type": "LineGrowTwinkle"}], "children": [
    {"name": "Timeline", "children": [{"name": "Loop", "components": [{"type": "PlayableDirector", "playableAsset": {
      "type": "TimelineAsset", "tracks": [{"type": "ActivationTrack", "clips": [{"duration": 2}]}]}}]}]},
    {"name": "effectNode", "components": [{"type": "MeshRenderer"}],
     "children": [{"name": "effectNode_2", "components": [{"type": "MeshRenderer"}]}]},
    {"name": "effectNode_loop", "components": [{"type": "MeshRenderer"}]},
    {"name": "line_glow", "components": [{"type": "MeshRenderer"}, {"type": "Animator", "controller": {
      "triggers": ["Play"], "layers": [{"states": [{"name": "Dark"}]}]}}]}]})");
  const auto materialOf = [&](std::string_view path) {
    return effect.transform().Find(path)->object().GetComponent<Renderer>()->sharedMaterial();
  };
  LineGrowTwinkle& twinkle = *effect.GetComponent<LineGrowTwinkle>();
  twinkle.SetProgress(0.5f);
  EXPECT_EQ(materialOf("effectNode/effectNode_2")->GetTextureOffset(kMainTexId), Vector2(0, 0.5f));
  EXPECT_EQ(materialOf("effectNode_loop")->GetFloat("_VLimit"), 0.5f);

  const Animator& glow = *effect.GetComponentInChildren<Animator>();
  twinkle.OnLoop2Event();
  StepFor(0.5);
  // The loop lasts 2 seconds and progress is 0.5, so the glow is due 1 second after the event.
  // This second event, at 0.5, starts the wait again: nothing at 1.4, the trigger by 1.6.
  twinkle.OnLoop2Event();
  StepFor(0.9);
  EXPECT_FALSE(glow.GetBool("Play"));
  StepFor(0.2);
  EXPECT_TRUE(glow.GetBool("Play"));
}

}  // namespace
}  // namespace orbis
