/*
 * Describes a lighting asset to the reflection system, as a table with one line for each setting.
 * The settings live in two base classes, and the base decides what happens to them: `Load` and
 * `Save` copy the whole `Lighting` part to and from the render settings, while the `BakeSettings`
 * part stays with the asset.
 */
#include "map/render/lighting/lighting_configuration.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void LightingConfiguration::Describe(TypeBuilder<LightingConfiguration>& type) {
  // Binds one member under two names: a stored field and a read-only property. "_fog" and "Fog"
  // both lead to `Lighting::fog`, for example. `member` is `auto` because the pointers differ in
  // both value type and base class.
  const auto add = [&type](std::string_view field, std::string_view property, auto member) {
    type.Stored(field, member).ReadOnly(property, member);
  };
  type.NotExported();
  add("_skybox", "Skybox", &Lighting::skybox);
  add("_sun", "Sun", &Lighting::sun);
  add("_ambientMode", "AmbientMode", &Lighting::ambientMode);
  add("_ambientIntensity", "AmbientIntensity", &Lighting::ambientIntensity);
  add("_ambientSkyColor", "AmbientSkyColor", &Lighting::ambientSkyColor);
  add("_ambientEquatorColor", "AmbientEquatorColor", &Lighting::ambientEquatorColor);
  add("_ambientGroundColor", "AmbientGroundColor", &Lighting::ambientGroundColor);
  add("_ambientProbe", "AmbientProbe", &Lighting::ambientProbe);
  // A bake setting among the ambient ones: it is stored with the asset, but `Load` does not carry
  // it over.
  add("_GIAmbientOverrideMode", "GIAmbientOverrideMode", &BakeSettings::ambientOverrideMode);
  add("_defaultReflectionMode", "DefaultReflectionMode", &Lighting::defaultReflectionMode);
  add("_customReflection", "CustomReflection", &Lighting::customReflection);
  add("_defaultReflectionResolution", "DefaultReflectionResolution", &Lighting::defaultReflectionResolution);
  add("_reflectionBounces", "ReflectionBounces", &Lighting::reflectionBounces);
  add("_reflectionIntensity", "ReflectionIntensity", &Lighting::reflectionIntensity);
  // From here to "_indirectOutputScale" the members belong to `BakeSettings`, so they too are
  // stored without being applied.
  add("_enableAmbientOcclusion", "EnableAmbientOcclusion", &BakeSettings::enableAmbientOcclusion);
  add("_aoExponentDirect", "AoExponentDirect", &BakeSettings::aoExponentDirect);
  add("_aoExponentIndirect", "AoExponentIndirect", &BakeSettings::aoExponentIndirect);
  add("_aoMaxDistance", "AoMaxDistance", &BakeSettings::aoMaxDistance);
  add("_bakedGI", "BakedGI", &BakeSettings::bakedGI);
  add("_bakeResolution", "BakeResolution", &BakeSettings::bakeResolution);
  add("_padding", "Padding", &BakeSettings::padding);
  add("_maxAtlasSize", "MaxAtlasSize", &BakeSettings::maxAtlasSize);
  add("_realtimeGI", "RealtimeGI", &BakeSettings::realtimeGI);
  add("_realtimeResolution", "RealtimeResolution", &BakeSettings::realtimeResolution);
  add("_reflectionCubemapCompression", "ReflectionCubemapCompression", &BakeSettings::reflectionCubemapCompression);
  add("_textureCompression", "TextureCompression", &BakeSettings::textureCompression);
  add("_bounceBoost", "BounceBoost", &BakeSettings::bounceBoost);
  add("_indirectOutputScale", "IndirectOutputScale", &BakeSettings::indirectOutputScale);
  // From here on the members belong to `Lighting` again. A member newly added to that base is
  // copied by `Load` and `Save` without further work, but it needs a line in this table to be
  // stored.
  add("_lightmapsMode", "LightmapsMode", &Lighting::lightmapsMode);
  add("_subtractiveShadowColor", "SubtractiveShadowColor", &Lighting::subtractiveShadowColor);
  add("_fog", "Fog", &Lighting::fog);
  add("_fogColor", "FogColor", &Lighting::fogColor);
  add("_fogMode", "FogMode", &Lighting::fogMode);
  add("_fogStartDistance", "FogStartDistance", &Lighting::fogStartDistance);
  add("_fogEndDistance", "FogEndDistance", &Lighting::fogEndDistance);
  add("_fogDensity", "FogDensity", &Lighting::fogDensity);
  add("_haloStrength", "HaloStrength", &Lighting::haloStrength);
  add("_flareFadeSpeed", "FlareFadeSpeed", &Lighting::flareFadeSpeed);
  add("_flareStrength", "FlareStrength", &Lighting::flareStrength);
}

}  // namespace orbis
