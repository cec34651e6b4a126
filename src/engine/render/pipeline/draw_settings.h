#pragma once

#include <climits>
#include <span>

#include "engine/render/material.h"

namespace orbis {

/// Both ends belong to it.
struct RenderQueueRange {
  int lowest = INT_MIN;
  int highest = INT_MAX;

  bool Contains(int queue) const { return queue >= lowest && queue <= highest; }
};

inline constexpr RenderQueueRange kOpaqueQueues{0, kLastOpaqueQueue};
inline constexpr RenderQueueRange kTransparentQueues{kLastOpaqueQueue + 1, kLastTransparentQueue};

/// Which of a camera's objects a pass draws.
struct FilterSettings {
  RenderQueueRange queues;
  int layerMask = -1;
  uint32_t renderingLayerMask = ~0u;
};

/// Both begin with the render queue, after the sorting order. Opaque objects are then grouped for instancing, nearest
/// first, and transparent ones run from back to front.
enum class SortCriteria { Opaque, Transparent };

/// Flags for what an object is lit by beside the main light and the ambient light.
using PerObjectData = int;
inline constexpr PerObjectData kNoPerObjectData = 0;
inline constexpr PerObjectData kPerObjectLightmaps = 1;
inline constexpr PerObjectData kPerObjectLights = 2;

/// How a pass draws them.
struct DrawSettings {
  /// An object is drawn with each pass of its shader that has one of these tags.
  std::span<const ShaderId> tags;
  SortCriteria sorting = SortCriteria::Opaque;
  PerObjectData perObjectData = kNoPerObjectData;
  bool dynamicBatching = true;
  /// Its first pass then draws every object that would have been drawn.
  Ref<Material> overrideMaterial;
  /// Draws the objects that cast shadows, seen or not, pushed a little away from the light.
  bool shadowCasters = false;
};

}  // namespace orbis
