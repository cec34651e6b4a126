/*
 * Runs whole frames through the render pipeline without real pixels and compares the marks and
 * draws in the recorded frame with the expected ones. The fixture puts a renderer set-up on a
 * camera and makes its own asset the current pipeline; tests then add hooks, lights, shapes or
 * device limits and call NextPasses or NextDraws, which step one frame and read its record. Other
 * tests cover the stack of pipeline assets, the shadow colour that outlives its light, and
 * captures that run once.
 */
#include "engine/render/graphics.h"
#include "engine/render/render_settings.h"
#include "map/render/image_effects.h"
#include "map/render/passes/capture_pass.h"
#include "map/render/passes/custom_pass.h"
#include "map/render/passes/light_shadow_pass.h"
#include "map/render/passes/redraw_passes.h"
#include "map/render/pipeline.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace orbis {
namespace {

using testing::ElementsAre;

/// Leaves its label in the recorded frame.
class MarkerHook : public PassHook {
 public:
  HookPoint point = HookPoint::AfterOpaques;
  std::string label;

  HookPoint hookPoint() const override { return point; }
  RenderPassPtr GetPassToEnqueue(const PassRequest&) override {
    // The settings are local, so each request builds a new pass from the label as it is at that
    // moment.
    CustomAfterOpaquePass settings;
    settings.Name = label;
    return settings.GetPass();
  }
};

// Lets a test pass a lambda as a capture, to log the call or to throw from it.
class FunctionCapture : public ICapture {
 public:
  FunctionCapture(bool enable, std::function<void()> capture) : m_Enable(enable), m_Capture(std::move(capture)) {}
  bool Enable() override { return m_Enable; }
  void Capture(RenderContext&) override { m_Capture(); }

 private:
  bool m_Enable;
  std::function<void()> m_Capture;
};

class PassesTest : public EngineTest {
 protected:
  // The camera and the pipeline are declared last in the class, but member initialisers run before
  // this body, so both exist here.
  PassesTest() {
    camera.object().AddComponent<CustomRendererSetup>();
    Graphics::Get().renderPipelineAsset = pipeline;
  }

  template <class T>
  T& Add() {
    return camera.object().AddComponent<T>();
  }

  MarkerHook& AddMarker(HookPoint point, std::string label) {
    auto& hook = Add<MarkerHook>();
    hook.point = point;
    hook.label = std::move(label);
    return hook;
  }

  static Light& AddShadowLight(LightType type) {
    Light& light = SceneObject::Create("Light").AddComponent<Light>();
    light.lightType = type;
    light.castsShadows = true;
    return light;
  }

  // The queue number doubles as the shader's name, so that a recorded draw tells which object it
  // was.
  static MeshRenderer& AddInQueue(int queue, std::string_view pragmas = "#pragma pass ForwardShading") {
    const Ref<Material> material = Material::Create(Shader::Create(std::to_string(queue), pragmas));
    material->SetRenderQueue(queue);
    return AddShape(PrimitiveType::Cube, material);
  }

  std::string NextPasses() {
    Step();
    return fmt::format("{}", fmt::join(RecordedFrame().marks(), " "));
  }

  std::vector<std::string> NextDraws() {
    Step();
    std::vector<std::string> draws;
    for (const auto& draw : RecordedFrame().draws()) draws.push_back(draw.mark + ": " + draw.material);
    return draws;
  }

  Camera& camera = AddCamera({0, 0, -10});
  Ref<RenderPipelineAsset> pipeline = CreateAsset<RenderPipelineAsset>();
};

TEST_F(PassesTest, AFrameWithEverythingRunsItsPassesAndHooksInOrder) {
  // The hooks are added from the last point to the first, so their order in the frame can only
  // come from the point. Two hooks on one point keep the order in which they were added, as 2 and
  // 2b show.
  for (int point = 7; point >= 0; --point) AddMarker(static_cast<HookPoint>(point), std::to_string(point));
  AddMarker(HookPoint::AfterOpaques, "2b");
  AddShape(PrimitiveType::Cube, Colored(kWhite, "Lit"));
  AddShadowLight(LightType::Directional);
  AddShadowLight(LightType::Spot);
  Add<PSCameraLayer>().opaqueOnly = true;
  pipeline->screenSpaceShadows = camera.needsDepthTexture = camera.needsOpaqueTexture = true;
  camera.clearFlags = CameraClearFlags::Skybox;
  EXPECT_EQ(NextPasses(),
            "MainLightShadowCaster AdditionalLightsShadowCaster SetupForwardRendering DepthOnly 0 "
            "ScreenSpaceShadowResolve CreateRenderTextures SetupConstants 1 OpaqueForward 2 2b OpaquePostProcess 3 "
            "Skybox 4 CopyColor 5 TransparentForward 6 TransparentPostProcess 7");
}

TEST_F(PassesTest, EachConditionAddsItsOwnPasses) {
  const std::string opaques = " SetupConstants OpaqueForward ";
  const std::string plain = opaques + "TransparentForward";
  DeviceCapabilities& device = RecordedFrame().capabilities;
  const auto needDepth = [&] { camera.needsDepthTexture = true; };
  // Each case gives its arrangement and what must follow SetupForwardRendering. Depth is copied
  // after the opaques while the device offers texture copies or depth textures; without both, or
  // with a target texture, samples or a scene view, a DepthOnly pass runs first instead. Samples
  // bring an intermediate texture and a final blit, but not for a camera that draws into a
  // texture. In stereo the image effect adds no pass.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] {}, plain},
      {[&] { pipeline->screenSpaceShadows = true; }, plain},
      {needDepth, opaques + "CopyDepth TransparentForward"},
      {[&] { needDepth(), device.copyTexture = false; }, opaques + "CopyDepth TransparentForward"},
      {[&] { needDepth(), device.copyTexture = device.depthTexture = false; }, " DepthOnly" + plain},
      {[&] { needDepth(), camera.targetTexture = RenderTexture::Create(8, 8); }, " DepthOnly" + plain},
      {[&] { needDepth(), pipeline->msaaSamples = 2; }, " DepthOnly CreateRenderTextures" + plain + " FinalBlit"},
      {[&] { pipeline->msaaSamples = 2, camera.targetTexture = RenderTexture::Create(8, 8); }, plain},
      {[&] { camera.isSceneView = true; }, " DepthOnly" + plain},
      {[&] { Add<PSCameraLayer>(); }, " CreateRenderTextures" + plain + " TransparentPostProcess"},
      // The image effect of the case before is still there.
      {[&] { device.stereo = true; }, " DepthOnly CreateRenderTextures BeginStereo" + plain + " FinalBlit EndStereo"}};
  for (const auto& [arrange, expected] : cases) {
    arrange();
    EXPECT_EQ(NextPasses(), "SetupForwardRendering" + expected);
    // Only these settings go back between cases. Components stay, and so does screenSpaceShadows,
    // which changes nothing here because no light casts shadows.
    device = {};
    pipeline->msaaSamples = 1;
    camera.needsDepthTexture = camera.isSceneView = false;
    camera.targetTexture = nullptr;
  }
}

// Frames never give an off-screen camera samples or a scale, so that its picture cannot be left in a texture that no
// blit takes to its target; the set-up is therefore handed such a camera's data by hand.
TEST_F(PassesTest, OnlyACameraOnTheScreenGetsTheFinalBlitFromTheIntermediateTexture) {
  camera.targetTexture = RenderTexture::Create(8, 8);
  RenderingData data;
  RenderContext context{RecordedFrame(), data};
  ForwardRenderer renderer{context};
  data.Begin(camera, *pipeline, RenderTexture::Create(8, 8), {}, false);
  // Two samples call for the intermediate texture, so both turns create it and differ only in the
  // blit.
  data.camera.msaaSamples = 2;
  for (const auto& [offscreen, expected] : {std::pair{true, ""}, std::pair{false, " FinalBlit"}}) {
    data.camera.offscreen = offscreen;
    // Starts a new record, since the marks of the first turn would otherwise stand before those of
    // the second.
    RecordedFrame().BeginFrame({}, {});
    camera.object().GetComponent<CustomRendererSetup>()->Setup(renderer, data);
    renderer.Execute(data);
    EXPECT_EQ(fmt::format("{}", fmt::join(RecordedFrame().marks(), " ")),
              fmt::format("SetupForwardRendering CreateRenderTextures SetupConstants OpaqueForward "
                          "TransparentForward{}",
                          expected))
        << "offscreen " << offscreen;
  }
}

TEST_F(PassesTest, ThePipelineStackFollowsItsComponents) {
  const auto push = [](const Ref<RenderPipelineAsset>& asset) -> Pipeline& {
    Pipeline& component = SceneObject::Create().AddComponent<Pipeline>();
    // A new component is enabled at once. Switching it off and on again makes it register with its
    // asset set.
    component.SetEnabled(false);
    component.RenderPipelineAsset = asset;
    component.SetEnabled(true);
    return component;
  };
  const auto a = CreateAsset<RenderPipelineAsset>();
  const auto b = CreateAsset<RenderPipelineAsset>();
  Pipeline* components[] = {&push(a), &push(b), &push(a)};
  components[2]->SetEnabled(false);
  // The pushes were a, b, a. Disabling the third component drops one entry for a and keeps the one
  // at the end, so a stays in use.
  EXPECT_THAT(PipelineManager::Instance().RenderPipelineAssets, ElementsAre(b, a));
  EXPECT_EQ(Graphics::Get().renderPipelineAsset, a);
  components[0]->SetEnabled(false);
  components[1]->SetEnabled(false);
  // With the stack empty, the last asset applied stays current.
  EXPECT_EQ(Graphics::Get().renderPipelineAsset, b);
}

TEST_F(PassesTest, OnlyTheOverlayPassDrawsItsQueues) {
  Add<OverlayOpaquePass>();
  // The range is 20000 to 22500 with both ends included. The shader also has the ordinary forward
  // pass, so the two outer queues would show up if the normal passes drew them.
  for (const int queue : {19999, 20000, 22500, 22501}) {
    AddInQueue(queue, "#pragma pass ForwardShading\n#pragma pass ForwardShadingOverlay");
  }
  EXPECT_THAT(NextDraws(), ElementsAre("Render Overlay Opaques: 20000", "Render Overlay Opaques: 22500"));
}

TEST_F(PassesTest, CustomDrawsFilterByQueueLayerAndTagAsTheyWereAtTheFirstFrame) {
  auto& heroes = Add<CustomAfterOpaquePass>();
  heroes.Name = "Heroes";
  // Fractions are cut off, which makes this 10000 to 12000: the object at 10000 is drawn and the
  // one at 12001 isn't.
  heroes.RenderQueueRange = {10000.9f, 12000.9f};
  auto& outlines = Add<CustomAfterTransparentPass>();
  outlines.Name = "Outlines";
  outlines.RenderQueueRange = {0, 20000};
  // Two objects are on layer 9, but the one at queue 3000 has only a Water pass, so Outlines draws
  // just the one at 12001. The override material makes it appear as Unlit.
  outlines.LayerMask = 1 << 9;
  outlines.OverrideMaterial = Colored(kRed);
  auto& water = Add<RenderTransparentForwardCustomPass>();
  water.PassNames = {"Water"};
  AddInQueue(10000);
  AddInQueue(12001).object().SetLayer(9);
  AddInQueue(3000, "#pragma pass Water").object().SetLayer(9);

  const auto expected = ElementsAre("Heroes: 10000", "Render Transparents Custom Pass: 3000", "Outlines: Unlit");
  EXPECT_THAT(NextDraws(), expected);
  // The filters were taken over in the first frame, so emptying the names now changes nothing.
  heroes.PassNames = water.PassNames = {};
  EXPECT_THAT(NextDraws(), expected);
  pipeline->msaaSamples = 2;
  Step();
  // The target isn't fixed like the filters: once samples call for an intermediate texture, the
  // same pass draws into it.
  EXPECT_EQ(water.GetPass()->targets().color.name(), "_CameraColorTexture");
}

TEST_F(PassesTest, TheShadowColourFollowsTheLastMainLightThatCastShadows) {
  Add<LightShadowPass>();
  Light& sun = AddShadowLight(LightType::Directional);
  auto& setting = sun.object().AddComponent<LightSetting>();
  setting.ShadowColor = kBlue;
  const auto keywordAfterFrame = [&] {
    Step();
    return Graphics::Get().globalKeywords().Contains("_LIGHT_SHADOW_COLOR");
  };
  EXPECT_TRUE(keywordAfterFrame());
  setting.SetEnabled(false);
  // Without a shadow from the main light the pass leaves the keyword as it was, even though the
  // setting is now disabled. Only when the sun casts again is the disabled setting noticed and the
  // keyword cleared; the colour itself stays.
  sun.castsShadows = false;
  EXPECT_TRUE(keywordAfterFrame());
  sun.castsShadows = true;
  EXPECT_FALSE(keywordAfterFrame());
  EXPECT_EQ(Graphics::Get().globals().GetColor("_LightShadowColor"), kBlue);
}

TEST_F(PassesTest, CapturesRunForOneFrameAndOneThatFailsCostsNoOther) {
  CapturePass& pass = *Add<CaptureAfterRender>().capturePass();
  std::string calls;
  const auto removed = std::make_shared<FunctionCapture>(true, [&] { calls += "removed "; });
  pass.AddCapture(removed);
  pass.AddCapture(nullptr);
  pass.AddCapture(std::make_shared<FunctionCapture>(false, [&] { calls += "off "; }));
  // The failing capture stands before the last one, which must still run.
  pass.AddCapture(std::make_shared<FunctionCapture>(true, [] { throw Error("no film"); }));
  pass.AddCapture(std::make_shared<FunctionCapture>(true, [&] { calls += "last"; }));
  pass.RemoveCapture(removed);
  // A second frame shows that a capture isn't repeated: "last" would otherwise be logged twice.
  Step(2);
  EXPECT_EQ(calls, "last");
}

}  // namespace
}  // namespace orbis
