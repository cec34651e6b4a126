#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace orbis {

enum class LightType { Directional, Point, Spot };

/// A source of light, shining along its transform's z.
class Light : public Component {
 public:
  static void Describe(TypeBuilder<Light>& type);

  LightType lightType = LightType::Directional;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;
  /// The whole cone.
  float spotAngle = 30;
  /// Honoured for the main light and for spot lights.
  bool castsShadows = false;
  float shadowStrength = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orbis
