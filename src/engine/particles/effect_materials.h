#pragma once

#include "engine/render/material.h"

namespace orbis {

/// The materials for effects that bring none: a soft white dot, which the vertices' colours tint.
struct EffectMaterials {
  EffectMaterials();

  /// Covers what is behind it, as smoke does.
  Ref<Material> blended;
  /// Brightens what is behind it, as fire does.
  Ref<Material> additive;
};

}  // namespace orbis
