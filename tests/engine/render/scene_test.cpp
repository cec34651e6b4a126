#include "engine/base/error.h"
#include "engine/render/graphics.h"
#include "engine/render/static_batching.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace orbis {
namespace {

using testing::ElementsAre;

class RenderSceneTest : public EngineTest {
 protected:
  // Each call makes a new material, and draws are told apart by its name, so shapes meant to merge
  // must share one returned material.
  static Ref<Material> Named(std::string name, int queue) {
    const Ref<Material> material = Colored(kWhite);
    material->SetName(std::move(name));
    material->SetRenderQueue(queue);
    return material;
  }

  /// Each as its material and the number of copies.
  std::vector<std::string> NextDraws() {
    Step();
    std::vector<std::string> draws;
    for (const auto& draw : RecordedFrame().draws())
      draws.push_back(fmt::format("{} x{}", draw.material, draw.instances));
    return draws;
  }

  Camera& camera = AddCamera({0, 0, -10});
};

TEST_F(RenderSceneTest, CameraConversionsAgreeWithGeometryAndEachOther) {
  Engine::current().screen().size = {200, 400};
  camera.fieldOfView = 90;
  // The upper half of a 200 by 400 screen is a square of 200 that starts at y = 200. At 90 degrees
  // and a distance of 10 the view reaches 10 each way, so x = 5 lands at 0.5 + 5 / 20 = 0.75 of
  // the width, pixel 150, and the middle height is pixel 300.
  camera.rect = {0, 0.5f, 1, 0.5f};
  EXPECT_TRUE(SamePoint(camera.WorldToViewportPoint({5, -10, 0}), Vector3(0.75f, 0, 10)));
  EXPECT_LT(glm::distance(camera.WorldToScreenPoint({5, 0, 0}), Vector3(150, 300, 10)), 1e-3f);
  camera.transform().SetEulerAngles({20, 30, 0});
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vector3 point(3, -2, 1);
    const Vector3 pixel = camera.WorldToScreenPoint(point);
    const Ray ray = camera.ScreenPointToRay(pixel);
    const Vector4 clip = camera.projectionMatrix() * camera.worldToCameraMatrix() * Vector4(point, 1);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(pixel), point), 1e-3f);
    EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, point)), point), 1e-3f);
    // Clip x runs from -1 to 1 over 200 pixels, hence the 100 twice. The rectangle has no offset
    // in x.
    EXPECT_NEAR(clip.x / clip.w * 100 + 100, pixel.x, 1e-2f);
  }
}

TEST_F(RenderSceneTest, QueuesOrderDrawsAndLikeObjectsInViewBecomeOne) {
  const Ref<Material> glass = Named("glass", 3000);
  const Ref<Material> late = Named("late", 2400);
  const Ref<Material> stone = Named("stone", 2000);
  for (int i = 0; i < 3; ++i) {
    for (const auto& material : {glass, late, stone}) AddShape(PrimitiveType::Cube, material, {0, 0, i * 2});
  }
  AddShape(PrimitiveType::Cube, Named("smoke", 3000), {0, 0, 1});
  // Behind the camera at z = -10, so stone counts three copies and not four.
  AddShape(PrimitiveType::Cube, stone, {0, 0, -20});
  AddShape(PrimitiveType::Cube, Named("beyond", 5001));
  // From queue 3000 on, draws go from far to near: glass at 4 and 2, smoke at 1, glass at 0. Smoke
  // comes between, so the glass can't become one draw. Nothing of queue 5001 is drawn.
  EXPECT_THAT(NextDraws(), ElementsAre("stone x3", "late x3", "glass x2", "smoke x1", "glass x1"));
}

TEST_F(RenderSceneTest, SubmittedDrawsAreCulledAndOrderedOnesKeepTheirOrder) {
  const Ref<Mesh> quad = BuiltinAssets::Get().MeshOf(PrimitiveType::Quad);
  const auto at = [](float z) { return ComposeMatrix({0, 0, z}, {}, Vector3(1)); };
  // Queue and distance would both put the label first; an ordered submission has to ignore them.
  const DrawItem panel[] = {{quad, Named("back", 3000), at(0)}, {quad, Named("label", 2000), at(5)}};
  // The middle tree is behind the camera, which leaves two copies.
  const Matrix4 trees[] = {at(1), at(-50), at(2)};
  const DrawItem tree{quad, Named("tree", 2000)};
  Graphics::Get().onBeginCamera.Subscribe([&](Camera&) {
    Graphics::Get().SubmitOrdered(panel, {});
    Graphics::Get().SubmitInstances(tree, trees);
  });
  EXPECT_THAT(NextDraws(), ElementsAre("tree x2", "back x1", "label x1"));
  // Outside a camera's turn there is no frame to add to, and submitting throws.
  EXPECT_THROW(Graphics::Get().Submit(tree), Error);
}

TEST_F(RenderSceneTest, StaticBatchingDrawsDifferentMeshesOfOneMaterialTogether) {
  SceneObject& root = SceneObject::Create("Town");
  const Ref<Material> materials[] = {Named("wall", 2000), Named("roof", 2001)};
  for (const PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Cone, PrimitiveType::Sphere}) {
    for (const auto& material : materials) AddShape(type, material).transform().SetParent(&root.transform());
  }
  // Three meshes with two materials each: copies merge only when the mesh is the same too, so all
  // six stay apart.
  EXPECT_EQ(NextDraws().size(), 6u);
  CombineStaticMeshes(root);
  EXPECT_THAT(NextDraws(), ElementsAre("wall x1", "roof x1"));
}

TEST_F(RenderSceneTest, VisibilityChangesWithTheFirstCameraToSeeAndTheLastToLose) {
  MeshRenderer& cube = AddShape(PrimitiveType::Cube, Colored(kRed));
  std::vector<bool> changes;
  cube.onVisibilityChanged.Subscribe([&](bool visible) { changes.push_back(visible); });
  Camera& second = AddCamera({0, 0, 10});
  Step(2);
  camera.cullingMask = 0;
  // The second camera still sees the cube, so losing the first one raises no event.
  Step();
  EXPECT_THAT(changes, ElementsAre(true));
  second.transform().LookAt({0, 0, 20});
  Step();
  camera.cullingMask = -1;
  Step();
  // Disabling reports the loss at once, without another step.
  cube.SetEnabled(false);
  EXPECT_THAT(changes, ElementsAre(true, false, true, false));
}

TEST_F(RenderSceneTest, AMaterialInstanceIsMadeOnceAndLeavesTheSharedOneAlone) {
  const Ref<Material> shared = Colored(kRed);
  MeshRenderer& cube = AddShape(PrimitiveType::Cube, shared);
  cube.material()->SetTextureOffset("_MainTex", {0, 0.5f});
  EXPECT_EQ(cube.material()->color(), kRed);
  // After material() has made the instance, sharedMaterial() returns that instance, while the
  // original keeps its zero offset. The offset sits in the last two components of the vector.
  EXPECT_EQ(cube.sharedMaterial()->GetVector("_MainTex_ST"), Vector4(1, 1, 0, 0.5f));
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2());
}

TEST_F(RenderSceneTest, WrongPragmasAreRefusedWithTheirLine) {
  // Lines count from 1 and blank lines count too, as the third case shows. A stencil value has to
  // fit in 8 bits, so 256 is the first one refused.
  const std::pair<const char*, const char*> cases[] = {
      {"void main() {}", "at least one"},
      {"#pragma pass A\n#pragma blend One", "line 2: a word is missing"},
      {"#pragma pass A\n\n#pragma cull Sideways", "line 3: 'Sideways' is not one of Off, Front, Back"},
      {"#pragma stencil 256 Equal Keep", "'256' is not a number"},
      {"#pragma zwirte Off", "unknown pragma 'zwirte'"},
      {"#version 330\n#pragma pass A", "line 1: write '#version 300 es' as the first line"},
      {"#version 300\n#pragma pass A", "write '#version 300 es'"},
      {"#pragma pass A\n#version 300 es", "line 2: write '#version 300 es' as the first line"}};
  for (const auto& entry : cases) {
    EXPECT_THAT(ErrorOf([&] { ShaderSource::Parse(entry.first); }), testing::HasSubstr(entry.second));
  }
}

TEST_F(RenderSceneTest, AShaderMayBeginWithTheVersionThatTheDeviceGivesIt) {
  DrawRealPixels(32, 32);
  const Ref<Shader> shader = Shader::Create("Versioned", ShaderSource::Parse(R"glsl(
// A file that its editor can check by itself.
#version 300 es
#pragma pass ForwardShading
#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#else
void main() { oColor = vec4(0.0, 0.0, 1.0, 1.0); }
#endif
)glsl"));
  AddShape(PrimitiveType::Cube, Material::Create(shader));
  Step();
  EXPECT_THAT(PixelAt(camera, {0, 0, 0}), LooksLike(kBlue));
}

}  // namespace
}  // namespace orbis
