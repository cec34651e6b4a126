/*
 * Draws small scenes on a real device and compares single pixels of the finished frame with
 * colours worked out by hand. The fixture prepares a camera, a pipeline asset and a dim ambient
 * light; a case adds shapes and lights, then calls Look, which steps a frame and reads the pixel
 * where a world point lands. Changes to the scene, pipeline or settings stay in force until the
 * case alters them again, so later looks build on earlier ones.
 */
#include "support/pixels.h"

#include "engine/render/graphics.h"
#include "engine/render/render_settings.h"
#include "engine/render/static_batching.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

/// Each case is drawn twice: headless, and in a shown window that the frame goes straight into.
class PixelsTest : public EngineTest, public testing::WithParamInterface<bool> {
 protected:
  // Member initialisers run before this body, so the camera and pipeline asset already exist here.
  // The ambient grey of 0.2 is what a white lit surface shows where no light reaches it.
  PixelsTest() {
    DrawRealPixels(96, 128, GetParam());
    RenderSettings::Get().ambientSkyColor = Grey(0.2f);
    Graphics::Get().renderPipelineAsset = pipeline;
  }

  // The colour is that of whatever is nearest along the line from the camera through the point,
  // which need not be at the point itself.
  Color Look(Vector3 point) {
    Step();
    return PixelAt(camera, point);
  }

  static Light& AddLight(LightType type, Vector3 position, Vector3 angles) {
    Light& light = SceneObject::Create("Light").AddComponent<Light>();
    light.lightType = type;
    // Together with the ambient 0.2 this gives 0.8 on a white surface facing the light, so the sum
    // isn't clipped at 1.
    light.intensity = 0.6f;
    light.transform().SetPosition(position);
    light.transform().SetEulerAngles(angles);
    return light;
  }

  void LookDownOnGround() {
    // The line of sight to the origin crosses height 3 at z = -4, so a slab hanging over the
    // origin doesn't hide the ground below it.
    camera.transform().SetPosition({0, 6, -8});
    camera.transform().LookAt({});
    AddShape(PrimitiveType::Plane, Colored(kWhite, "Lit"));
  }

  Camera& camera = AddCamera({0, 0, -10});
  Ref<RenderPipelineAsset> pipeline = CreateAsset<RenderPipelineAsset>();
};

TEST_P(PixelsTest, NearerHidesFartherAndTransparentsBlendBackToFrontAsTheyMove) {
  MeshRenderer& blue =
      AddShape(PrimitiveType::Quad, Colored(kBlue.WithAlpha(0.5f), "Unlit/Transparent"), {1, 0, -3}, Vector3(1.5f));
  AddShape(PrimitiveType::Quad, Colored(kGreen.WithAlpha(0.5f), "Unlit/Transparent"), {1, 0, -2}, Vector3(1.5f));
  AddShape(PrimitiveType::Cube, Colored(kRed), {}, {6, 2, 1});
  AddShape(PrimitiveType::Sphere, Colored(kWhite), {0, 0, 4}, Vector3(6));
  EXPECT_THAT(Look({-1, 0, 0}), LooksLike(kRed));
  EXPECT_THAT(Look({0, 2, 4}), LooksLike(kWhite));
  // The camera looks along +z, so a smaller z is nearer. Green over red gives (0.5, 0.5, 0), then
  // blue over that gives (0.25, 0.25, 0.5).
  EXPECT_THAT(Look({1, 0, -3}), LooksLike(Color{0.25f, 0.25f, 0.5f}));
  EXPECT_THAT(Look({0, 5, 0}), LooksLike(kBlack));
  // The same draws in another order: the last frame's order no longer holds.
  blue.transform().SetPosition({1, 0, -1.5f});
  // Blue is now behind green and blends first: (0.5, 0, 0.5), then (0.25, 0.5, 0.25).
  EXPECT_THAT(Look({1, 0, -3}), LooksLike(Color{0.25f, 0.5f, 0.25f}));
}

TEST_P(PixelsTest, EveryPrimitiveShowsItsLitOutsideEvenWhenMirrored) {
  AddLight(LightType::Directional, {}, {});
  for (const PrimitiveType type : {PrimitiveType::Quad, PrimitiveType::Cube, PrimitiveType::Sphere,
                                   PrimitiveType::Cylinder, PrimitiveType::Cone}) {
    // A negative x scale reverses the winding of the triangles, so culling has to swap sides or
    // the inside would show.
    for (const float x : {4.0f, -4.0f}) {
      MeshRenderer& shape = AddShape(type, Colored(kWhite, "Lit"), {}, {x, 4, 4});
      EXPECT_GT(Look({}).r, 0.75f) << shape.name() << x;
      DestroyImmediate(shape.object());
    }
  }
}

TEST_P(PixelsTest, TexturesStandUprightAndEditsReachTheDevice) {
  const Ref<Texture> texture = Texture::Create(Picture::Filled(2, 2, Color32::From(kRed)));
  texture->SetFilterMode(FilterMode::Point);
  MeshRenderer& quad = AddShape(PrimitiveType::Quad, Colored(kWhite), {}, Vector3(4));
  quad.material()->SetMainTexture(texture);
  EXPECT_THAT(Look({-1, 1, 0}), LooksLike(kRed));
  // Texel rows count upwards: (0, 1) is the upper left quarter of the quad, and the lower left
  // must stay red.
  texture->SetPixel(0, 1, kGreen);
  EXPECT_THAT(Look({-1, 1, 0}), LooksLike(kGreen));
  EXPECT_THAT(Look({-1, -1, 0}), LooksLike(kRed));

  const Ref<Mesh> mesh = quad.object().GetComponent<MeshFilter>()->mesh();
  EXPECT_THAT(Look({3, 0, 0}), LooksLike(kBlack));
  MeshData& data = mesh->EditRange(2, 2, 0, 0, 0);
  // These two vertices form the right edge. At a scale of 4, moving it from 0.5 to 1 takes it from
  // 2 to 4 in the world, which covers x = 3.
  data.vertices[2].x = data.vertices[3].x = 1;
  EXPECT_THAT(Look({3, 0, 0}), LooksLike(kRed));
  EXPECT_FLOAT_EQ(mesh->bounds().max().x, 1);
}

TEST_P(PixelsTest, TheMainLightCastsShadowsHoweverTheFrameIsPutTogether) {
  LookDownOnGround();
  AddShape(PrimitiveType::Cube, Colored(kWhite, "Lit"), {0, 3, 0}, {2, 0.2f, 2});
  Light& sun = AddLight(LightType::Directional, {}, {90, 0, 0});
  EXPECT_THAT(Look({}), LooksLike(Grey(0.8f)));
  sun.castsShadows = true;
  const std::function<void()> changes[] = {[] {}, [&] { pipeline->screenSpaceShadows = true; },
                                           [&] { pipeline->msaaSamples = 4; }, [&] { pipeline->renderScale = 0.5f; }};
  // The changes pile up, so the last round has screen space shadows, four samples and half scale
  // together. The slab spans x from -1 to 1 under a vertical sun, which leaves x = 2.5 lit.
  for (const auto& change : changes) {
    change();
    EXPECT_THAT(Look({}), LooksLike(Grey(0.2f)));
    EXPECT_THAT(Look({2.5f, 0, 0}), LooksLike(Grey(0.8f)));
  }
}

TEST_P(PixelsTest, ASpotLightsItsConeAndCastsShadows) {
  LookDownOnGround();
  AddShape(PrimitiveType::Cube, Colored(kWhite, "Lit"), {1, 2, 0}, {0.8f, 0.1f, 0.8f});
  Light& spot = AddLight(LightType::Spot, {0, 4, 0}, {90, 0, 0});
  // Half the angle from a height of 4 lights a radius of 4 * tan(40), about 3.4, so z = -4 is
  // outside. The slab hangs halfway down, so its x span of 0.6 to 1.4 about doubles on the ground
  // and shadows x = 2.
  spot.spotAngle = 80;
  spot.range = 100;
  spot.castsShadows = true;
  EXPECT_THAT(Look({}), LooksLike(Grey(0.8f)));
  EXPECT_THAT(Look({2, 0, 0}), LooksLike(Grey(0.2f)));
  EXPECT_THAT(Look({0, 0, -4}), LooksLike(Grey(0.2f)));
  spot.lightType = LightType::Point;
  EXPECT_GT(Look({0, 0, -4}).r, 0.5f);
}

TEST_P(PixelsTest, FogSkyAmbientAndLightmaps) {
  RenderSettings& settings = RenderSettings::Get();
  MeshRenderer& wall = AddShape(PrimitiveType::Quad, Colored(kWhite, "Lit"), {}, Vector3(4));
  settings.ambientMode = AmbientMode::Gradient;
  // The wall is upright, so it takes the equator colour of the gradient.
  settings.ambientEquatorColor = kGreen;
  EXPECT_THAT(Look({}), LooksLike(kGreen));
  settings.lightmaps = {Texture::Create(Picture::Filled(1, 1, Color32::From(kRed)))};
  // The lightmap takes the place of the ambient light: no green is left in the expected red.
  wall.lightmapIndex = 0;
  EXPECT_THAT(Look({}), LooksLike(kRed));
  settings.fog = true;
  settings.fogColor = kBlue;
  // The wall is 10 away, halfway to the end of the fog, so red and blue mix evenly. The sky
  // further down stays pure green although fog is still on.
  settings.fogEndDistance = 20;
  EXPECT_THAT(Look({}), LooksLike(Color{0.5f, 0, 0.5f}));

  settings.skybox = Material::Create(Shader::Find("Skybox"));
  for (const char* part : {"_SkyColor", "_HorizonColor"}) settings.skybox->SetColor(part, kGreen);
  camera.clearFlags = CameraClearFlags::Skybox;
  EXPECT_THAT(Look({0, 4, 0}), LooksLike(kGreen));
  EXPECT_THAT(Look({}), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_P(PixelsTest, ASkyShowsItsCubesFacesUpright) {
  Picture strip = Picture::Filled(12, 2, Color32::From(kBlue));
  // The strip holds six faces of 2 by 2, so x = 8 is the left column of the fifth, the +z face
  // that the camera looks at, and y = 1 is its upper row.
  strip.at(8, 1) = Color32::From(kRed);
  const Ref<Texture> cube = CreateAsset<Texture>();
  cube->SetPicture(strip, TextureDimension::Cube);
  cube->SetFilterMode(FilterMode::Point);
  const Ref<Material> sky = RenderSettings::Get().skybox = Material::Create(Shader::Find("Skybox"));
  for (const char* part : {"_SkyColor", "_HorizonColor", "_GroundColor"}) sky->SetColor(part, kWhite);
  sky->SetTexture("_Cubemap", cube);
  camera.clearFlags = CameraClearFlags::Skybox;
  EXPECT_THAT(Look({-2, 2, 0}), LooksLike(kRed));
  EXPECT_THAT(Look({2, 2, 0}), LooksLike(kBlue));
  EXPECT_THAT(Look({-2, -2, 0}), LooksLike(kBlue));
}

TEST_P(PixelsTest, CamerasLayerByDepthKeepToTheirRectangleAndDrawIntoTextures) {
  camera.backgroundColor = kBlue;
  // This mask leaves out layer 5, so only the inset camera draws the cube.
  camera.cullingMask = 1;
  AddShape(PrimitiveType::Cube, Colored(kRed), {}, Vector3(4)).object().SetLayer(5);
  Camera& inset = AddCamera({0, 0, -10});
  inset.rect = {0.5f, 0.5f, 0.5f, 0.5f};
  // Clearing depth alone keeps the first camera's blue around the cube. The rectangle covers x 48
  // to 96 and y 64 to 128, with its centre at (72, 96).
  inset.clearFlags = CameraClearFlags::Depth;
  for (const int samples : {1, 4}) {
    pipeline->msaaSamples = samples;
    EXPECT_THAT(Look({}), LooksLike(kBlue));
    EXPECT_THAT(PixelAt(72, 96), LooksLike(kRed));
  }
  // Now the inset draws first, and the full-screen camera then clears over it.
  inset.depth = -1;
  Step();
  EXPECT_THAT(PixelAt(72, 96), LooksLike(kBlue));

  inset.targetTexture = RenderTexture::Create(16, 16);
  inset.rect = {0, 0, 1, 1};
  // Renders at once, without a step.
  inset.Render();
  EXPECT_THAT(Graphics::Get().ReadPixels(inset.targetTexture).at(8, 8).ToColor(), LooksLike(kRed));
}

TEST_P(PixelsTest, TransparentShadersReadTheOpaqueColourAndDepth) {
  const Ref<Shader> probe = Shader::Create("Probe", R"(
    #pragma queue 3000
    #pragma pass PlainUnlit
    #ifdef VERTEX
    void main() { gl_Position = ClipPosition(); }
    #else
    uniform sampler2D _CameraOpaqueTexture, _CameraDepthTexture;
    void main() {
      vec2 here = gl_FragCoord.xy / _TargetSize;
      oColor = vec4(0.0, texture(_CameraOpaqueTexture, here).r, texture(_CameraDepthTexture, here).r, 1.0);
    }
    #endif)");
  camera.orthographic = camera.needsDepthTexture = camera.needsOpaqueTexture = true;
  // Orthographic depth is linear, so the red quad, 10 away in a range of 0 to 40, reads as 0.25.
  // The probe writes the red it samples into green, which tells a real read from the quad simply
  // showing through.
  camera.nearClipPlane = 0;
  camera.farClipPlane = 40;
  AddShape(PrimitiveType::Quad, Colored(kRed), {}, Vector3(4));
  AddShape(PrimitiveType::Quad, Material::Create(probe), {0, 0, -1});
  for (const int samples : {1, 4}) {
    pipeline->msaaSamples = samples;
    EXPECT_THAT(Look({}), LooksLike(Color{0, 1, 0.25f}));
  }
}

TEST_P(PixelsTest, OverlayDrawsKeepTheirOrderAndStencil) {
  Graphics::Get().onOverlay.Subscribe([] {
    const auto square = [](Color color, float side) {
      return DrawItem{BuiltinAssets::Get().MeshOf(PrimitiveType::Quad), Colored(color),
                      ComposeMatrix({48, 64, 0}, {}, Vector3(side))};
    };
    // Positions and sizes are in pixels here. The mask marks 10 pixels either way from the centre,
    // and green passes only there: 15 above the centre red still shows, and 30 above nothing was
    // drawn, although the green square reaches 40.
    DrawItem mask = square(kBlue, 20);
    mask.stencil = {1, CompareFunction::Always, StencilOp::Replace};
    DrawItem masked = square(kGreen, 80);
    masked.stencil = {1, CompareFunction::Equal};
    for (const DrawItem& item : {square(kRed, 40), mask, masked}) Graphics::Get().SubmitOverlay(item);
  });
  Step();
  EXPECT_THAT(PixelAt(48, 64), LooksLike(kGreen));
  EXPECT_THAT(PixelAt(48, 79), LooksLike(kRed));
  EXPECT_THAT(PixelAt(48, 94), LooksLike(kBlack));
}

TEST_P(PixelsTest, StaticBatchingKeepsThePictureAndEachObjectsSwitch) {
  SceneObject& root = SceneObject::Create("Town");
  root.transform().SetPosition({1, 2, 3});
  const Ref<Material> red = Colored(kRed);
  MeshRenderer* houses[] = {&AddShape(PrimitiveType::Cube, red, {-2, 0, 0}), &AddShape(PrimitiveType::Sphere, red),
                            &AddShape(PrimitiveType::Cone, red, {2, 0, 0})};
  // The houses keep their world positions under the moved root, as the looks at the end rely on.
  // The root's offset would shift the picture if batching ignored it.
  for (MeshRenderer* house : houses) house->transform().SetParent(&root.transform());
  Step();
  const Picture before = Screenshot();
  CombineStaticMeshes(root);
  Step();
  EXPECT_EQ(Screenshot().pixels, before.pixels);
  houses[1]->object().SetActive(false);
  EXPECT_THAT(Look({}), LooksLike(kBlack));
  EXPECT_THAT(Look({2, 0, 0}), LooksLike(kRed));
}

TEST_P(PixelsTest, ABrokenShaderOrMeshIsNamedOnceAndTheFrameGoesOn) {
  AddShape(PrimitiveType::Cube,
           Material::Create(Shader::Create("Smudge", "#pragma pass PlainUnlit\nvoid main() { oops }")));
  const Ref<Mesh> torn = AddShape(PrimitiveType::Cube, Colored(kGreen)).object().GetComponent<MeshFilter>()->mesh();
  torn->Edit().triangles().back() = 1000;
  AddShape(PrimitiveType::Cube, Colored(kRed), {0, 0, 3});
  // With the look below, three frames are drawn, yet one message is expected for each fault. The
  // red cube stands behind both broken ones and shows only if they are skipped.
  Step(2);
  EXPECT_THAT(Look({}), LooksLike(kRed));
  console.ExpectError("the mesh 'Cube'");
  console.ExpectError("shader 'Smudge', pass PlainUnlit: 0:2");
}

INSTANTIATE_TEST_SUITE_P(Screens, PixelsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Shown" : "Headless"; });

}  // namespace
}  // namespace orbis
