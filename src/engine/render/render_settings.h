#pragma once

#include <array>

#include "engine/render/light.h"
#include "engine/render/material.h"

namespace orbis {

enum class AmbientMode { Skybox, Gradient, Flat, Custom };
enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class DefaultReflectionMode { Skybox, Custom };
enum class LightmapsMode { NonDirectional, CombinedDirectional };

/// Light from all around: the colours that multiply 1, y, z, x, xy, yz, 3zz - 1, xz and xx - yy of a normal.
using AmbientProbe = std::array<Vector4, 9>;

/// The light of a scene that comes from no `Light`, and its air.
struct Lighting {
  Ref<Material> skybox;
  /// The main light while it is enabled; otherwise the brightest directional light is.
  Ref<Light> sun;
  AmbientMode ambientMode = AmbientMode::Flat;
  /// Scales the ambient light that is taken from the skybox.
  float ambientIntensity = 1;
  /// Also the flat colour.
  Color ambientSkyColor{0.35f, 0.37f, 0.42f, 1};
  Color ambientEquatorColor{0.25f, 0.26f, 0.28f, 1};
  Color ambientGroundColor{0.12f, 0.11f, 0.1f, 1};
  /// For the custom mode: the nine coefficients of red, then of green, then of blue.
  std::vector<float> ambientProbe;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode fogMode = FogMode::Linear;
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  float fogDensity = 0.01f;
  /// Shaders get the chosen cube, its intensity and this colour as "_ReflectionCube", "_ReflectionIntensity" and
  /// "_SubtractiveShadowColor".
  DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
  Ref<Texture> customReflection;
  float reflectionIntensity = 1;
  Color subtractiveShadowColor{0.42f, 0.48f, 0.63f, 1};

  // Kept for a game's own effects and tools; the engine draws nothing from them.
  int defaultReflectionResolution = 128;
  int reflectionBounces = 1;
  float haloStrength = 0.5f;
  float flareFadeSpeed = 3;
  float flareStrength = 1;
  LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;

  AmbientProbe CalculateAmbient() const;
};

/// The lighting that every camera draws with.
class RenderSettings : public Lighting {
 public:
  static void Describe(TypeBuilder<RenderSettings>& type);
  static RenderSettings& Get();

  /// What a renderer's `lightmapIndex` counts in.
  std::vector<Ref<Texture>> lightmaps;
};

/// Makes a scene's baked lightmaps the ones in use when it is enabled.
class SceneLightmaps : public Component {
 public:
  static void Describe(TypeBuilder<SceneLightmaps>& type);

  std::vector<Ref<Texture>> lightmaps;

 private:
  void OnEnable() override { RenderSettings::Get().lightmaps = lightmaps; }
  void OnDisable() override;
};

}  // namespace orbis
