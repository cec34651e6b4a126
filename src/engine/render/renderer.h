#pragma once

#include "engine/reflect/event.h"
#include "engine/render/draw_item.h"
#include "engine/scene/component.h"

namespace orbis {

class Camera;

/// A component that the cameras draw: material n draws sub-mesh n, and any further ones the last sub-mesh again.
class Renderer : public Component {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  int sortingOrder = 0;
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  uint32_t renderingLayerMask = 1;
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};
  int realtimeLightmapIndex = -1;
  Vector4 realtimeLightmapScaleOffset{1, 1, 0, 0};
  /// Values for this renderer alone, without a material of its own.
  PropertyBlock properties;
  /// Raised once a frame is drawn: true when some camera has come to see it, false when none does any more.
  Event<bool> onVisibilityChanged;

  const std::vector<Ref<Material>>& sharedMaterials() const { return m_Materials; }
  void SetSharedMaterials(std::vector<Ref<Material>> materials);
  Ref<Material> sharedMaterial() const;
  void SetSharedMaterial(Ref<Material> material);
  /// Copies that only this renderer uses, made at the first call. Without any material, one of the shader "Lit".
  const std::vector<Ref<Material>>& materials();
  Ref<Material> material() { return materials()[0]; }

  bool isVisible() const { return m_Visible; }
  /// In world space; asked once a frame for every camera, so keep it cheap.
  virtual Bounds bounds() = 0;
  /// What to draw for a camera that sees `bounds`; null for nothing.
  virtual Ref<Mesh> MeshFor(const Camera& camera) = 0;
  /// The transform's by default; the identity for a mesh built in world space.
  virtual Matrix4 meshToWorld() const;
  virtual int SubMeshFor(int material, const Mesh& mesh) const { return std::min(material, mesh.subMeshCount() - 1); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderScene;

  std::vector<Ref<Material>> m_Materials;
  /// Those of `m_Materials` that it copied for itself.
  std::vector<Ref<Material>> m_OwnMaterials;
  size_t m_SceneIndex = 0;
  bool m_Seen = false;
  bool m_Visible = false;
};

}  // namespace orbis
