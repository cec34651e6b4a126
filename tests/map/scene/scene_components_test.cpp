/*
 * Checks small scene components on objects spawned from JSON: particles that ignore the time
 * scale, labels that lend their parts to shared anchors, a building that switches timelines, and a
 * combiner that merges a character's skinned pieces into one mesh. Most components are driven by
 * direct calls, while the combiner does its work in the first step after the spawn. Anything that
 * has to influence the merge must therefore be set before that step.
 */
#include "map/scene/test_building.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/canvas/rect_transform.h"
#include "engine/particles/particle_system.h"
#include "engine/timeline/playable_director.h"
#include "map/scene/world_name_patch.h"
#include "support/game_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using SmallSceneComponentsTest = GameTest;

std::vector<std::string> ChildNames(const Transform& parent) {
  std::vector<std::string> names;
  for (const Transform* child : parent.children()) names.push_back(child->name());
  return names;
}

TEST_F(SmallSceneComponentsTest, UnpausedParticlesKeepRealTimeWhateverTheScale) {
  // At scale 0 the game's time stands still, and at 1 real time must not be added on top of it.
  // Either way a rate of 20 gives 20 particles in a second, and none dies, as they live for 5.
  for (const float scale : {0.0f, 1.0f}) {
    Time().SetTimeScale(scale);
    const SceneObject& effect = Spawn(R"({"components": [{"type": "UnpauseParticleSystem"}],
      "children": [{"components": [{"type": "ParticleSystem", "rate": 20, "lifetime": [5, 5]}]}]})");
    StepFor(1);
    EXPECT_NEAR(effect.GetComponentInChildren<ParticleSystem>()->particleCount(), 20, 1) << scale;
  }
}

TEST_F(SmallSceneComponentsTest, LabelsShareTwoAnchorsAndTakeTheirPartsBackOrAlong) {
  // The start of the game creates the UIBillboard node that the labels' parent goes under.
  Boot();
  Transform& tags = RectTransform::Create("UISceneTags", root().transform().Find("UIBillboard"));
  const Ref<SceneObject> label = Template(R"({"name": "Label",
    "components": [{"type": "RectTransform", "anchoredPosition": [30, 0]}, {"type": "WorldNamePatch"}],
    "children": [{"name": "Plate", "components": [{"type": "RectTransform", "anchoredPosition": [5, 6]}, {"type": "Image"}]},
                 {"name": "Spacer", "components": [{"type": "RectTransform"}]},
                 {"name": "Name", "components": [{"type": "Text"}]}]})");
  SceneObject& first = Instantiate(*label, &tags);
  SceneObject& second = Instantiate(*label, &tags);
  const Transform& plate = first.transform().GetChild(0);
  const Vector3 place = plate.position();
  // The first label is patched twice, but its parts must move only once: each anchor ends up with
  // one part per label. The spacer has neither image nor text and stays where it is.
  for (SceneObject* patched : {&first, &first, &second}) patched->GetComponent<WorldNamePatch>()->DoPatch();
  EXPECT_THAT(ChildNames(*tags.Find("imagePatchAnchor")), ElementsAre("Plate", "Plate"));
  EXPECT_THAT(ChildNames(*tags.Find("textPatchAnchor")), ElementsAre("Name", "Name"));
  // Moving to the anchor must not move the plate on the screen.
  EXPECT_LT(glm::distance(plate.position(), place), 1e-3);

  first.GetComponent<WorldNamePatch>()->UnPatch();
  // The parts return to their old places among the children, with the spacer between them again,
  // and not to the end.
  EXPECT_THAT(ChildNames(first.transform()), ElementsAre("Plate", "Spacer", "Name"));
  EXPECT_EQ(&tags.GetChild(0), &first.transform());
  EXPECT_EQ(plate.object().GetComponent<RectTransform>()->anchoredPosition(), Vector2(5, 6));
  // This label is still patched, so its parts hang under the anchors and have to be removed along
  // with it.
  Destroy(second);
  Step();
  EXPECT_THAT(ChildNames(*tags.Find("textPatchAnchor")), testing::IsEmpty());
}

TEST_F(SmallSceneComponentsTest, ATestBuildingPlaysOneTimelineAtATime) {
  // With playOnAwake off, a timeline runs only when the building starts it.
  const std::string director = R"("components": [{"type": "PlayableDirector", "playOnAwake": false, "playableAsset": {
    "type": "TimelineAsset", "tracks": [{"type": "ActivationTrack", "clips": [{"duration": 9}]}]}}])";
  const SceneObject& building = Spawn(fmt::format(R"({{"components": [{{"type": "TestBuilding"}}], "children": [
    {{"name": "Timelines", "children": [{{"name": "Idle", {0}}}, {{"name": "Construction", {0}}}]}}]}})",
                                                  director));
  const auto playing = [&] {
    std::string states;
    for (const PlayableDirector* each : building.GetComponentsInChildren<PlayableDirector>()) {
      states += each->state() == PlayState::Playing ? "1" : "0";
    }
    return states;
  };
  TestBuilding& test = *building.GetComponent<TestBuilding>();
  test.Idle();
  EXPECT_EQ(playing(), "10");
  test.Construction();
  test.Construction();
  // Four directors stand where there were two: each call adds a new one, and only the newest
  // plays.
  EXPECT_EQ(playing(), "0001");
  // No child is named for this state, yet the timeline that was playing must stop.
  test.Produce();
  EXPECT_EQ(playing(), "0000");
}

TEST_F(SmallSceneComponentsTest, ACharactersPiecesBecomeOneMeshOnTwoHalvesOfATexture) {
  const std::string skin = R"("components": [{"type": "SkinnedMeshRenderer", "bones": ["#Hip"], "mesh": {
    "type": "Mesh", "data": {"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "uv": [[0, 0], [0, 1], [1, 0]],
                             "subMeshes": [[0, 1, 2]]}}}])";
  const SceneObject& character = Spawn(fmt::format(R"({{"name": "Hero", "position": [7, 0, 0],
    "components": [{{"type": "SkinnedCharacterCombiner"}}, {{"type": "SpriteAnimation"}}], "children": [
      {{"name": "Hip"}}, {{"name": "a_base", {0}}}, {{"name": "shirt2", {0}}}, {{"name": "body", {0}}},
      {{"name": "Neck", "position": [0, 2, 0], "children": [{{"name": "cabeca", {0}}}]}}]}})",
                                                   skin));
  Step();
  // The uniform is the one piece this character lacks; the merge reports it and goes on with the
  // others.
  console.ExpectError("SkinnedMeshRenderer uniform not found.");
  console.ExpectError("SpriteAnimation Hero can not find imageComponent");
  EXPECT_THAT(ChildNames(character.transform()), ElementsAre("Hip"));
  SkinnedMeshRenderer& merged = *character.GetComponent<SkinnedMeshRenderer>();
  const MeshData& posed = merged.PosedMesh()->data();
  // Three pieces with 3 vertices each: a_base adds none of its own.
  ASSERT_EQ(posed.vertices.size(), 9u);
  // Vertex 4 is the second vertex of the second piece, the one under the neck: 7 comes from the
  // character's position, and 3 is the neck's 2 plus its own 1.
  EXPECT_EQ(posed.vertices[4], Vector3(7, 3, 0));
  // The first piece is squeezed into the left half, where u = 1 becomes 0.5. The third takes the
  // right half, where u = 0 becomes 0.5 and 1 stays 1.
  EXPECT_THAT((std::vector{posed.uv[2].x, posed.uv[6].x, posed.uv[8].x}), ElementsAre(0.5f, 0.5f, 1));
  EXPECT_EQ(merged.rootBone->name(), "Hip");
}

TEST_F(SmallSceneComponentsTest, APieceKeepsItsWeightsOnTheBasesBones) {
  const std::string skin = R"("components": [{"type": "SkinnedMeshRenderer", "bones": ["#Hip"], "mesh": {
    "type": "Mesh", "data": {"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "subMeshes": [[0, 1, 2]]}}}])";
  const SceneObject& character = Spawn(fmt::format(R"({{"name": "Hero", "components": [{{"type":
    "SkinnedCharacterCombiner"}}], "children": [{{"name": "Hip"}}, {{"name": "Neck", "position": [0, 2, 0]}},
      {{"name": "a_base", {0}}}, {{"name": "shirt", {0}}}]}})",
                                                   skin));
  const auto skinOf = [&](const char* name) {
    return character.transform().Find(name)->object().GetComponent<SkinnedMeshRenderer>();
  };
  Transform& hip = *character.transform().Find("Hip");
  Transform& neck = *character.transform().Find("Neck");
  skinOf("a_base")->bones = {hip, neck};
  // The shirt knows the neck as its first bone, and leans half on it and half on the hip.
  SkinnedMeshRenderer& shirt = *skinOf("shirt");
  shirt.bones = {neck, hip};
  // Index 0 means the neck and 1 the hip in the shirt's own list. This must be set before the step
  // that merges the pieces.
  shirt.sharedMesh()->Edit().boneWeights.assign(3, BoneWeight{{0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}});
  Step();
  console.ExpectError("SkinnedMeshRenderer body not found.");
  console.ExpectError("SkinnedMeshRenderer cabeca not found.");
  console.ExpectError("SkinnedMeshRenderer uniform not found.");
  const MeshData& merged = character.GetComponent<SkinnedMeshRenderer>()->sharedMesh()->data();
  ASSERT_EQ(merged.boneWeights.size(), 3u);
  // In the base's list the hip is 0 and the neck 1, so the shirt's indices 0 and 1 have to become
  // 1 and 0. Copied as they are, they would swap the two weights' bones.
  EXPECT_THAT(merged.boneWeights[1].bones, ElementsAre(1, 0, 0, 0));
  EXPECT_THAT(merged.boneWeights[1].weights, ElementsAre(0.5f, 0.5f, 0, 0));

  // Half of the shirt goes with the neck when it rises.
  neck.SetPosition({0, 4, 0});
  const MeshData& posed = character.GetComponent<SkinnedMeshRenderer>()->PosedMesh()->data();
  // The neck rises by 2, from 2 to 4, and half of that lifts the vertex from height 1 to 2.
  EXPECT_THAT(posed.vertices[1], IsNear(Vector3(0, 2, 0)));
}

}  // namespace
}  // namespace orbis
