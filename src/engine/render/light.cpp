/*
 * A light is in the render scene from OnEnable until OnDisable. The scene is handed the component
 * itself, not a copy of its settings, and Describe names those settings for reflection.
 */
#include "engine/render/light.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/render_scene.h"

namespace orbis {

void Light::OnEnable() { RenderScene::Get().Add(*this); }

void Light::OnDisable() { RenderScene::Get().Remove(*this); }

void Light::Describe(TypeBuilder<Light>& type) {
  type.Field("lightType", &Light::lightType)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("castsShadows", &Light::castsShadows)
      .Field("shadowStrength", &Light::shadowStrength);
}

}  // namespace orbis
