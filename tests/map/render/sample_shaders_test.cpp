/*
 * Draws small scenes with the sample game's shaders and checks single pixels. LoadShaders copies
 * the shader files into the test's assets and starts the bundle manager; MaterialOf then loads a
 * shader from there, so it has to come second. With white ambient light alone a surface shows its
 * plain colour, and any other value at a point is the work of the pass or effect under test. Look
 * steps a frame before it reads the pixel, so changes made just before it count.
 */
#include "core/content/resource_controller.h"
#include "engine/render/graphics.h"
#include "engine/render/render_settings.h"
#include "map/lines/line_manager.h"
#include "map/render/image_effects.h"
#include "map/render/passes/planar_shadow_pass.h"
#include "map/render/passes/redraw_passes.h"
#include "support/content_test.h"
#include "support/pixels.h"
#include "support/project_paths.h"

namespace orbis {
namespace {

/// The passes with the sample game's shaders, on a real device. All light is ambient and white.
class SampleShadersTest : public ContentTest {
 protected:
  SampleShadersTest() {
    DrawRealPixels(96, 96);
    RenderSettings::Get().ambientSkyColor = kWhite;
    camera.object().AddComponent<CustomRendererSetup>();
  }

  void LoadShaders() {
    for (const std::string name : {"PlanarShadow", "Surface", "Veil", "ColorAdjust", "March"}) {
      const std::string file = "Bundles/shader/" + name + ".glsl";
      WriteAsset(file, ReadFile(SampleFolder() / "Assets" / file));
    }
    StartBundleManager();
  }

  Ref<Material> MaterialOf(const std::string& shader, Color color) {
    const Ref<Material> material = Material::Create(ResourceController::LoadShader("shader/" + shader));
    material->SetMainColor(color);
    return material;
  }

  static Light& AddPlanarLight(LightType type, Vector3 position, Transform* plane) {
    Light& light = SceneObject::Create("Light").AddComponent<Light>();
    light.lightType = type;
    // Zero intensity keeps the light from brightening anything; it only gives the shadow its
    // direction. The colour's alpha is the shadow's strength, so white ground turns to 0.5.
    light.intensity = 0;
    light.color = kBlack.WithAlpha(0.5f);
    light.transform().SetPosition(position);
    // The direction runs from the position to the origin, so the position has to be set first.
    light.transform().LookAt({});
    light.object().AddComponent<LightPlanar>().Plane = plane;
    return light;
  }

  Color Look(Vector3 point) {
    Step();
    return PixelAt(camera, point);
  }

  Camera& camera = AddCamera({0, 6, -8});
};

TEST_F(SampleShadersTest, APlanarShadowFallsOnItsPlaneAndDarkensItOnce) {
  LoadShaders();
  camera.object().AddComponent<PlanarShadowPass>();
  Transform& ground = AddShape(PrimitiveType::Plane, MaterialOf("Surface", kWhite), {0, -1, 0}).transform();
  AddShape(PrimitiveType::Cube, MaterialOf("Surface", kRed), {0, 2, 0});
  // This light has no plane to throw a shadow on, and must not keep the next one from throwing its
  // own.
  AddPlanarLight(LightType::Directional, {0, 1, 1}, nullptr);
  Light& light = AddPlanarLight(LightType::Directional, {-5, 5, 0}, &ground);
  // The light falls at 45 degrees towards +x. From the cube at height 2 down to the ground at -1
  // is 3 units, so the shadow lies at x = 3. Faces of the cube overlap there, yet the ground is
  // darkened once, to 0.5 and not 0.25.
  EXPECT_THAT(Look({3, -1, 0}), LooksLike(Grey(0.5f)));
  EXPECT_THAT(Look({0, -1, 0}), LooksLike(kWhite));
  EXPECT_THAT(Look({0, 2, 0}), LooksLike(kRed));

  light.lightType = LightType::Point;
  light.transform().SetPosition({2, 5, 0});
  // From (2, 5) through the cube at (0, 2) the ray moves 2 to the left for 3 down, and so meets
  // the ground at x = -2.
  EXPECT_THAT(Look({-2, -1, 0}), LooksLike(Grey(0.5f)));
  EXPECT_THAT(Look({3, -1, 0}), LooksLike(kWhite));
}

TEST_F(SampleShadersTest, OnlyFourLightsThrowPlanarShadows) {
  LoadShaders();
  camera.object().AddComponent<PlanarShadowPass>();
  Transform& ground = AddShape(PrimitiveType::Plane, MaterialOf("Surface", kWhite)).transform();
  AddShape(PrimitiveType::Cube, MaterialOf("Surface", kRed), {0, 2, 0});
  // The first three shadows fall at x = 2, the fourth at the origin, and the fifth would fall at x
  // = -2, where the ground must stay white. The small z keeps the fourth light from looking
  // straight down, parallel to the up axis.
  for (const float x : {-1, -1, -1, 0, 1}) AddPlanarLight(LightType::Directional, {x, 1, 0.01f}, &ground);
  EXPECT_THAT(Look({}), LooksLike(Grey(0.5f)));
  EXPECT_THAT(Look({-2, 0, 0}), LooksLike(kWhite));
}

TEST_F(SampleShadersTest, WithoutItsShaderThePlanarPassSaysSoAndDrawsNothing) {
  StartBundleManager();
  camera.object().AddComponent<PlanarShadowPass>();
  Transform& ground = AddShape(PrimitiveType::Plane, Colored(kWhite, "Lit")).transform();
  AddShape(PrimitiveType::Cube, Colored(kRed, "Lit"), {0, 2, 0});
  AddPlanarLight(LightType::Directional, {-1, 1, 0}, &ground);
  Step();
  // The shadow would fall here if the shader were present.
  EXPECT_THAT(Look({2, 0, 0}), LooksLike(kWhite));
  console.ExpectError("can not find shader planarshadow");
}

TEST_F(SampleShadersTest, AnOverlayObjectShowsOverANearerOpaqueOne) {
  LoadShaders();
  // The red cube stands halfway between the camera at (0, 6, -8) and the origin, so it hides the
  // green one.
  AddShape(PrimitiveType::Cube, MaterialOf("Surface", kRed), {0, 3, -4}, Vector3(2));
  // 21000 lies in the queues that only the overlay pass draws.
  AddShape(PrimitiveType::Cube, MaterialOf("Surface", kGreen)).material()->SetRenderQueue(21000);
  EXPECT_THAT(Look({}), LooksLike(kRed));
  camera.object().AddComponent<OverlayOpaquePass>();
  EXPECT_THAT(Look({}), LooksLike(kGreen));
}

TEST_F(SampleShadersTest, AHighlightedObjectShowsThroughADarkenedScreen) {
  LoadShaders();
  AddShape(PrimitiveType::Cube, MaterialOf("Surface", kRed), {-2, 0, 0}).material()->SetFloat("_Highlight", 1);
  AddShape(PrimitiveType::Cube, MaterialOf("Surface", kRed), {2, 0, 0});
  AddShape(PrimitiveType::Quad, MaterialOf("Veil", kBlack.WithAlpha(0.75f)), {0, 0, -2}, Vector3(20));
  // The veil covers both cubes with black at 0.75, which leaves a quarter of the red.
  EXPECT_THAT(Look({-2, 0, 0}), LooksLike(kRed * 0.25f));
  camera.object().AddComponent<BlackScreenPass>();
  EXPECT_THAT(Look({-2, 0, 0}), LooksLike(kRed));
  EXPECT_THAT(Look({2, 0, 0}), LooksLike(kRed * 0.25f));
}

TEST_F(SampleShadersTest, TheColourAdjustmentNeedsItsMaterialAndADeviceWithImageEffects) {
  LoadShaders();
  AddShape(PrimitiveType::Cube, MaterialOf("Surface", kGreen), {0, 2, 0});
  auto& effect = camera.object().AddComponent<ColorAdjustEffect>();
  effect.saturation = 0;
  // Without a material the effect must pass the picture on unchanged, even with saturation at 0.
  EXPECT_THAT(Look({0, 2, 0}), LooksLike(kGreen));
  effect.material = MaterialOf("ColorAdjust", kWhite);
  EXPECT_THAT(Look({0, 2, 0}), LooksLike(Grey(0.715f)));
  effect.brightness = 0.5f;
  effect.contrast = 2;
  // Brightness comes first, 0.715 * 0.5 = 0.3575; contrast then doubles the distance from 0.5,
  // giving 0.215.
  EXPECT_THAT(Look({0, 2, 0}), LooksLike(Grey(0.215f)));

  Graphics::Get().device().capabilities.imageEffects = false;
  const auto& unsupported = camera.object().AddComponent<ColorAdjustEffect>();
  Step();
  EXPECT_FALSE(unsupported.enabled());
}

TEST_F(SampleShadersTest, AMarchLinesChevronsFlowAlongIt) {
  for (const char* file : {"Bundles/worldmap/Line.json", "Bundles/worldmap/March.json"})
    WriteAsset(file, ReadFile(SampleFolder() / "Assets" / file));
  LoadShaders();
  LineManager* lines = Spawn(R"({"components": [{"type": "LineManager", "YScale": 2}]})").GetComponent<LineManager>();
  lines->LinePrefab = ResourceController::LoadPrefab("worldmap/Line");
  // Four chevrons, each a quarter of the line, that move one chevron a second.
  lines->DrawLine({0, 0, -4}, {0, 0, 4}, kRed, 1);
  // A chevron covers the first two fifths of its quarter; half a second later a gap lies there.
  const auto redAt = [&](float z) { return PixelAt(camera, {0, 0, z}).r; };
  Step();
  const float firstThen = redAt(-3.5f), secondThen = redAt(-2.5f);
  EXPECT_GT(std::abs(firstThen - secondThen), 0.4f);
  StepFor(0.5);
  // The line is 8 long and YScale is 2, so a quarter measures 2 units. The two points lie 0.25 and
  // 0.75 into the first one, half a chevron apart, and half a second of flow swaps their colours.
  EXPECT_NEAR(redAt(-3.5f), secondThen, 0.15f);
  EXPECT_NEAR(redAt(-2.5f), firstThen, 0.15f);
  EXPECT_LT(PixelAt(camera, {0.98f * 4, 0, 0}).r, 0.05f) << "the strip fades out at its sides";
}

}  // namespace
}  // namespace orbis
