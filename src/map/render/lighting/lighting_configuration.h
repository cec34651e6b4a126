#pragma once

#include "engine/render/render_settings.h"

namespace orbis {

enum class GIAmbientOverride { None, RealtimeFlatColor };
enum class ReflectionCubemapCompression { Uncompressed, Compressed, Auto };

/// What the tools that bake lightmaps keep with a configuration; the game applies none of it.
struct BakeSettings {
  GIAmbientOverride ambientOverrideMode = GIAmbientOverride::None;
  bool enableAmbientOcclusion = false;
  float aoExponentDirect = 0;
  float aoExponentIndirect = 0;
  float aoMaxDistance = 0;
  bool bakedGI = false;
  float bakeResolution = 0;
  int padding = 0;
  int maxAtlasSize = 0;
  bool realtimeGI = false;
  float realtimeResolution = 0;
  ReflectionCubemapCompression reflectionCubemapCompression = ReflectionCubemapCompression::Uncompressed;
  bool textureCompression = false;
  float bounceBoost = 0;
  float indirectOutputScale = 0;
};

/// A scene's lighting as an asset.
class LightingConfiguration : public ScriptableObject, public Lighting, public BakeSettings {
 public:
  static constexpr std::string_view FLAT_GI_AMBIENT_COLOR_PROPERTY = "_flatGIAmbientColor";

  static void Describe(TypeBuilder<LightingConfiguration>& type);

  /// Makes it the lighting that cameras draw with.
  void Load() const { static_cast<Lighting&>(RenderSettings::Get()) = static_cast<const Lighting&>(*this); }
  /// Takes on the lighting that cameras draw with.
  void Save() { static_cast<Lighting&>(*this) = static_cast<const Lighting&>(RenderSettings::Get()); }
};

}  // namespace orbis
