/*
 * Turns the ambient settings into the nine coefficients that shaders evaluate for a normal, and
 * exposes the shared settings as static properties. CalculateAmbient picks the source by mode;
 * gradient and skybox both end in GradientProbe, while the custom mode only rearranges its
 * numbers. The settings live in one service object, which SceneLightmaps also writes to when it is
 * enabled or disabled.
 */
#include "engine/render/render_settings.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

const ShaderId kSkyColorId = "_SkyColor";
const ShaderId kHorizonColorId = "_HorizonColor";
const ShaderId kGroundColorId = "_GroundColor";

Vector4 ToVector(Color color) { return {color.r, color.g, color.b, 0}; }

/// The parabola in y through the three colours, with yy written in the probe's own terms.
AmbientProbe GradientProbe(Vector4 sky, Vector4 equator, Vector4 ground) {
  // How far the mean of sky and ground lies from the equator, which is the factor of yy. With sky
  // 1, equator 0.4 and ground 0.2 it is 0.2.
  const Vector4 bend = (sky + ground) / 2.0f - equator;
  AmbientProbe probe;
  // The probe has no yy term, but on a unit normal yy = 1/3 - (3zz - 1) / 6 - (xx - yy) / 2, hence
  // the three shares of bend. In the example, straight up gives 0.467 + 0.4 + 0.033 + 0.1 = 1, the
  // sky.
  probe[0] = equator + bend / 3.0f;
  probe[1] = (sky - ground) / 2.0f;
  probe[6] = -bend / 6.0f;
  probe[8] = -bend / 2.0f;
  return probe;
}

// The member is a template argument, so the two lambdas capture nothing and each setting gets its
// own pair. The getter returns a copy: changing a list it returned has no effect until the list is
// assigned back.
template <auto kSetting>
void DescribeSetting(TypeBuilder<RenderSettings>& type, std::string_view name) {
  using Value = std::remove_reference_t<decltype(RenderSettings::Get().*kSetting)>;
  type.StaticProperty(
      name, [] { return RenderSettings::Get().*kSetting; },
      [](Value value) { RenderSettings::Get().*kSetting = std::move(value); });
}

}  // namespace

AmbientProbe Lighting::CalculateAmbient() const {
  if (ambientMode == AmbientMode::Gradient) {
    return GradientProbe(ToVector(ambientSkyColor), ToVector(ambientEquatorColor), ToVector(ambientGroundColor));
  }
  if (ambientMode == AmbientMode::Skybox && skybox) {
    // The intensity scales only these colours; the gradient, flat and custom modes ignore it.
    const auto light = [this](ShaderId id) { return skybox->GetVector(id) * ambientIntensity; };
    return GradientProbe(light(kSkyColorId), light(kHorizonColorId), light(kGroundColorId));
  }
  AmbientProbe probe;
  // Also reached in skybox mode when no skybox is set, which then counts as flat. Only the
  // constant term is filled, so the light is the same for every normal.
  if (ambientMode != AmbientMode::Custom) return {ToVector(ambientSkyColor)};
  // The list runs channel by channel, the probe coefficient by coefficient: number 10 becomes
  // probe[1][1], the green of y. Numbers past the 27th are ignored, and a shorter list leaves the
  // remaining coefficients as they were created.
  for (size_t i = 0; i < std::min(ambientProbe.size(), probe.size() * 3); ++i) {
    probe[i % probe.size()][i / probe.size()] = ambientProbe[i];
  }
  return probe;
}

RenderSettings& RenderSettings::Get() { return Service<RenderSettings>(); }

void RenderSettings::Describe(TypeBuilder<RenderSettings>& type) {
  DescribeSetting<&Lighting::skybox>(type, "skybox");
  DescribeSetting<&Lighting::sun>(type, "sun");
  DescribeSetting<&Lighting::ambientMode>(type, "ambientMode");
  DescribeSetting<&Lighting::ambientIntensity>(type, "ambientIntensity");
  DescribeSetting<&Lighting::ambientSkyColor>(type, "ambientSkyColor");
  DescribeSetting<&Lighting::ambientEquatorColor>(type, "ambientEquatorColor");
  DescribeSetting<&Lighting::ambientGroundColor>(type, "ambientGroundColor");
  DescribeSetting<&Lighting::fog>(type, "fog");
  DescribeSetting<&Lighting::fogColor>(type, "fogColor");
  DescribeSetting<&Lighting::fogMode>(type, "fogMode");
  DescribeSetting<&Lighting::fogStartDistance>(type, "fogStartDistance");
  DescribeSetting<&Lighting::fogEndDistance>(type, "fogEndDistance");
  DescribeSetting<&Lighting::fogDensity>(type, "fogDensity");
  DescribeSetting<&RenderSettings::lightmaps>(type, "lightmaps");
}

void SceneLightmaps::OnDisable() {
  auto& current = RenderSettings::Get().lightmaps;
  // If another scene's lightmaps have been put in use meanwhile, they differ from these and stay.
  if (current == lightmaps) current.clear();
}

void SceneLightmaps::Describe(TypeBuilder<SceneLightmaps>& type) {
  type.Stored("lightmaps", &SceneLightmaps::lightmaps);
}

}  // namespace orbis
