#pragma once

#include "engine/scene/asset.h"

namespace orbis {

/// As many as shaders have room for.
inline constexpr int kMaxAdditionalLights = 8;

/// How well, and at what cost, cameras draw.
class RenderPipelineAsset : public Asset {
 public:
  /// These two apply to cameras that draw to the screen.
  int msaaSamples = 1;
  float renderScale = 1;
  int maxAdditionalLights = kMaxAdditionalLights;
  bool mainLightShadows = true;
  bool additionalLightShadows = true;
  bool screenSpaceShadows = false;
  /// How far from the camera shadows reach.
  float shadowDistance = 50;
  int shadowResolution = 1024;
  /// Whether like draws are merged into one.
  bool dynamicBatching = true;
};

}  // namespace orbis
