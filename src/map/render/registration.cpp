/*
 * Enters the render passes, lighting components and their enums in the type registry under fixed
 * names. RegisterMapRenderTypes is the entry point and calls two helpers, which share nothing but
 * the registry. Types with a Describe of their own name their fields there, while those without
 * one name them here, in the chain after Add.
 */
#include "map/render/registration.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "map/render/image_effects.h"
#include "map/render/lighting/lighting_interpolation.h"
#include "map/render/lighting/prefab_lightmap_data.h"
#include "map/render/lighting/static_lighting_settings_component.h"
#include "map/render/passes/capture_pass.h"
#include "map/render/passes/custom_pass.h"
#include "map/render/passes/light_shadow_pass.h"
#include "map/render/passes/planar_shadow_pass.h"
#include "map/render/passes/redraw_passes.h"
#include "map/render/pipeline.h"

namespace orbis {
namespace {

// Classes between a pass and Component, such as PassHook and FixedPassHook, are left out: the
// second template argument names the base to register, which need not be the direct C++ base.
void RegisterPasses(TypeRegistry& types) {
  // A registered name is separate text, so renaming the class in C++ leaves it unchanged.
  types.Add<CustomRendererSetup, RendererSetup>("CustomRendererSetup").NotExported();
  types.Add<Pipeline, Component>("Pipeline")
      .NotExported()
      .Stored("RenderPipelineAsset", &Pipeline::RenderPipelineAsset);
  types.Add<LightShadowPass, Component>("LightShadowPass").NotExported();
  // LightSetting asks for NotExported in its Describe, so the call is not repeated here.
  types.Add<LightSetting, Component>("LightSetting");
  types.Add<PlanarShadowPass, Component>("PlanarShadowPass").NotExported();
  types.Add<LightPlanar, Component>("LightPlanar").NotExported().Stored("Plane", &LightPlanar::Plane);
  types.Add<OverlayOpaquePass, Component>("OverlayOpaquePass").NotExported();
  types.Add<CustomPass, Component>("CustomPass");
  // The two subclasses differ from CustomPass only in their hook point, so they list no fields;
  // the stored ones are described by CustomPass.
  types.Add<CustomAfterOpaquePass, CustomPass>("CustomAfterOpaquePass").NotExported();
  types.Add<CustomAfterTransparentPass, CustomPass>("CustomAfterTransparentPass").NotExported();
  types.Add<RenderTransparentForwardCustomPass, Component>("RenderTransparentForwardCustomPass");
  types.Add<BlackScreenPass, Component>("BlackScreenPass").NotExported();
  types.Add<CaptureAfterRender, Component>("CaptureAfterRender").NotExported();
  types.Add<ColorAdjustEffect, ImageEffect>("ColorAdjustEffect");
  types.Add<PSCameraLayer, ImageEffect>("PSCameraLayer");
}

void RegisterLighting(TypeRegistry& types) {
  // Names and values are paired by hand, so a new enumerator needs an entry here too.
  types.AddEnum<LightingSettingsType>(
      "LightingSettingsType", {{"Static", LightingSettingsType::Static}, {"Dynamic", LightingSettingsType::Dynamic}});
  types.AddEnum<GIAmbientOverride>("GIAmbientOverride", {{"None", GIAmbientOverride::None},
                                                         {"RealtimeFlatColor", GIAmbientOverride::RealtimeFlatColor}});
  using Compression = ReflectionCubemapCompression;
  types.AddEnum<Compression>("ReflectionCubemapCompression", {{"Uncompressed", Compression::Uncompressed},
                                                              {"Compressed", Compression::Compressed},
                                                              {"Auto", Compression::Auto}});
  types.Add<LightingConfiguration, ScriptableObject>("LightingConfiguration");
  types.Add<LightingSettingsManager, Component>("LightingSettingsManager").NotExported();
  types.Add<ILightingSettings, Component>("ILightingSettings");
  types.Add<StaticLightingSettingsComponent, ILightingSettings>("StaticLightingSettingsComponent")
      .Field("StaticLightingConfiguration", &StaticLightingSettingsComponent::StaticLightingConfiguration);
  types.Add<LightingInterpolation, ILightingSettings>("LightingInterpolation");
  // The element type of the list that PrefabLightmapData stores, added ahead of its owner.
  types.Add<PrefabLightmapData::RendererInfo>("PrefabLightmapData.RendererInfo");
  types.Add<PrefabLightmapData, Component>("PrefabLightmapData");
}

}  // namespace

void RegisterMapRenderTypes(TypeRegistry& types) {
  RegisterPasses(types);
  RegisterLighting(types);
}

}  // namespace orbis
