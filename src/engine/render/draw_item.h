#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace orbis {

enum class ShadowCastingMode { Off, On, ShadowsOnly };

/// Where a baked lightmap lies on a surface: `scaleOffset` maps the mesh's second texture coordinates into it.
struct LightmapPlacement {
  int index = -1;
  Vector4 scaleOffset{1, 1, 0, 0};
};

/// One sub-mesh to be drawn with one material. Neighbours that differ only in `matrix` become one instanced draw.
struct DrawItem {
  Ref<Mesh> mesh;
  Ref<Material> material;
  Matrix4 matrix;
  int subMesh = 0;
  int layer = 0;
  uint32_t renderingLayerMask = ~0u;
  /// Orders transparent draws ahead of their queue and distance.
  int sortingOrder = 0;
  ShadowCastingMode shadowCasting = ShadowCastingMode::Off;
  bool receiveShadows = false;
  LightmapPlacement lightmap;

  // Each of these, when set, takes the place of what the material says.
  /// Must live until the frame is drawn.
  const PropertyBlock* properties = nullptr;
  Ref<Texture> mainTexture;
  std::optional<StencilState> stencil;
  std::optional<CompareFunction> depthTest;
  std::optional<bool> colorWrite;
  /// In the mesh's own x and y; for shaders that call `ClipFactor`.
  std::optional<Rect> clipRect;

  bool CanDraw() const { return mesh && material && material->shader() && mesh->CanDraw(subMesh); }
};

inline bool InLayerMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask >> layer & 1) != 0; }

}  // namespace orbis
