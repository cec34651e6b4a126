/*
 * Checks which configuration reaches the global RenderSettings and how a day and night cycle
 * blends two of them, down to the pixels of a lit plane. Providers enter a stack in
 * LightingSettingsManager when they are enabled and leave it when disabled or destroyed, and the
 * top one is applied. LightingInterpolation takes part as a provider too, but mixes its values on
 * the frame after a new value is set. The last test covers the lightmap data that a copied object
 * restores to its renderers.
 */
#include "engine/render/graphics.h"
#include "engine/scene/instantiate.h"
#include "map/render/lighting/lighting_interpolation.h"
#include "map/render/lighting/prefab_lightmap_data.h"
#include "map/render/lighting/static_lighting_settings_component.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace orbis {
namespace {

class LightingTest : public EngineTest {
 protected:
  static Ref<LightingConfiguration> Configuration(Color ambient, float fogEnd = 0) {
    const auto configuration = CreateAsset<LightingConfiguration>();
    configuration->ambientSkyColor = ambient;
    // One number fills both fog fields, so a test can tell from the settings which configuration
    // each field came from.
    configuration->fogEndDistance = configuration->fogDensity = fogEnd;
    return configuration;
  }

  static Component& AddStatic(Color ambient) {
    SceneObject& object = SceneObject::Create();
    // The object stays inactive until the configuration is set, so the component is first enabled
    // with it in place.
    object.SetActive(false);
    auto& provider = object.AddComponent<StaticLightingSettingsComponent>();
    provider.StaticLightingConfiguration = Configuration(ambient);
    object.SetActive(true);
    return provider;
  }

  static Light& ReferenceLight(Color color, float pitch) {
    Light& light = SceneObject::Create().AddComponent<Light>();
    light.color = color;
    light.transform().SetEulerAngles({pitch, 0, 0});
    return light;
  }

  // The three configurations carry fog values of 7, 100 and 50, so base, sun and night can be told
  // apart in the result. The cycle sits on a black light of its own, which receives the blended
  // colour and angle.
  static LightingInterpolation& AddDayNight() {
    SceneObject& object = ReferenceLight(kBlack, 0).object();
    object.SetActive(false);
    auto& cycle = object.AddComponent<LightingInterpolation>();
    cycle.SunLight = ReferenceLight({0.6f, 0.6f, 0.4f, 1}, 90);
    cycle.NightLight = ReferenceLight({0, 0, 0.4f, 1}, 30);
    cycle.BaseLightingConfiguration = Configuration(kRed, 7);
    cycle.SunLightingConfiguration = Configuration(Grey(0.3f), 100);
    cycle.NightLightingConfiguration = Configuration(Grey(0.1f), 50);
    cycle.LampOnValue = 0.6f;
    object.SetActive(true);
    return cycle;
  }

  LightingSettingsManager& manager = SceneObject::Create().AddComponent<LightingSettingsManager>();
  RenderSettings& settings = RenderSettings::Get();
};

TEST_F(LightingTest, TheProviderThatCameLastOwnsTheLighting) {
  Component& first = AddStatic(kRed);
  Component& second = AddStatic(kGreen);
  Component& third = AddStatic(kBlue);
  // White belongs to no provider: it shows that pushing the one already on top applies nothing
  // again.
  settings.ambientSkyColor = kWhite;
  manager.Push(*manager.CurrentLightingSettings());
  EXPECT_EQ(settings.ambientSkyColor, kWhite);
  // Taking out a provider below the top applies the top once more, which turns white into blue.
  second.SetEnabled(false);
  EXPECT_EQ(settings.ambientSkyColor, kBlue);
  DestroyImmediate(third);
  EXPECT_EQ(settings.ambientSkyColor, kRed);
  first.SetEnabled(false);
  // When the last provider goes, its values stay in the settings although none is current.
  EXPECT_EQ(settings.ambientSkyColor, kRed);
  EXPECT_FALSE(manager.CurrentLightingSettings());
}

TEST_F(LightingTest, DayAndNightBlendOnTheFrameAfterTheValueIsSet) {
  LightingInterpolation& cycle = AddDayNight();
  // A change this small doesn't count as a new value.
  cycle.SetInterpolationValue(1e-9f);
  EXPECT_FALSE(cycle.GetIsDirty());
  cycle.SetInterpolationValue(0.5f);
  EXPECT_EQ(settings.fogEndDistance, 100);
  Step();
  // Halfway between the two lights: red is (0.6 + 0) / 2 = 0.3, pitch (90 + 30) / 2 = 60 and fog
  // end (100 + 50) / 2 = 75. Fog density isn't blended and keeps the 7 of the base configuration.
  EXPECT_THAT(cycle.object().GetComponent<Light>()->color, LooksLike(Color{0.3f, 0.3f, 0.4f}));
  EXPECT_NEAR(cycle.transform().eulerAngles().x, 60, 0.01f);
  EXPECT_EQ(settings.fogEndDistance, 75);
  EXPECT_EQ(settings.fogDensity, 7);
  EXPECT_FALSE(cycle.SunLight->object().activeSelf());

  // The threshold itself counts as on, since LampOnValue is 0.6.
  for (const auto& [value, lampOn] : {std::pair(0.6f, 1), std::pair(0.59f, 0)}) {
    cycle.SetInterpolationValue(value);
    Step();
    EXPECT_EQ(Graphics::Get().globals().GetFloat("_IsLampOn"), lampOn) << value;
  }
  // The value is still 0.59, beyond the curve's last key at 1.3, and the result is limited to 1.
  cycle.InterpolationCurve = AnimationCurve::Linear(0, 0, 0.5f, 1.3f);
  EXPECT_EQ(cycle.Value(), 1);
}

TEST_F(LightingTest, TheKeywordIsOnWhileAnyCycleIsEnabled) {
  LightingInterpolation& first = AddDayNight();
  LightingInterpolation& second = AddDayNight();
  first.SetEnabled(false);
  EXPECT_TRUE(Graphics::Get().globalKeywords().Contains("_DAYNIGHT"));
  second.SetEnabled(false);
  EXPECT_FALSE(Graphics::Get().globalKeywords().Contains("_DAYNIGHT"));
}

TEST_F(LightingTest, ACycleThatLacksAConfigurationSaysSoOnceAndAppliesNothing) {
  LightingInterpolation& cycle = AddDayNight();
  Step();
  cycle.NightLightingConfiguration = nullptr;
  cycle.SetInterpolationValue(1);
  // Two frames against one expected message: the error must not come back with each frame.
  Step(2);
  console.ExpectError("Some LightSettings is null, Can not apply Interpolation!");
  EXPECT_EQ(settings.fogEndDistance, 100);
}

TEST_F(LightingTest, TheGroundIsWarmByDayAndBlueByNight) {
  DrawRealPixels(32, 32);
  const Camera& camera = AddCamera({0, 5, -5});
  AddShape(PrimitiveType::Plane, Colored(kWhite, "Lit"));
  LightingInterpolation& cycle = AddDayNight();
  Step();
  // The sun stands straight above, so its full colour is added to the ambient 0.3. At night the
  // light comes in at 30 degrees and counts half: blue is 0.1 + 0.4 * 0.5 = 0.3.
  EXPECT_THAT(PixelAt(camera, {}), LooksLike(Color{0.9f, 0.9f, 0.7f}));
  cycle.SetInterpolationValue(1);
  Step();
  EXPECT_THAT(PixelAt(camera, {}), LooksLike(Color{0.1f, 0.1f, 0.3f}));
}

TEST_F(LightingTest, ATemplateRestoresOnlyLightmapsWhoseIndexDiffers) {
  SceneObject& house = SceneObject::Create();
  MeshRenderer* parts[] = {&AddShape(PrimitiveType::Cube, {}), &AddShape(PrimitiveType::Cone, {})};
  for (MeshRenderer* part : parts) {
    part->transform().SetParent(&house.transform());
    part->lightmapIndex = 2;
    part->lightmapScaleOffset = Vector4(0.5f);
  }
  house.AddComponent<PrefabLightmapData>().SaveLightmap();
  // The first part now differs from the saved index 2, so its copy gets index and offset back. The
  // second still has index 2, and its changed offset of 9 is therefore left alone.
  parts[0]->lightmapIndex = -1;
  parts[0]->lightmapScaleOffset = parts[1]->lightmapScaleOffset = Vector4(9);

  const auto copies = Instantiate(house).GetComponentsInChildren<Renderer>();
  EXPECT_EQ(copies[0]->lightmapIndex, 2);
  EXPECT_EQ(copies[0]->lightmapScaleOffset, Vector4(0.5f));
  EXPECT_EQ(copies[1]->lightmapScaleOffset, Vector4(9));
}

}  // namespace
}  // namespace orbis
