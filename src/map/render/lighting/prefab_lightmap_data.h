#pragma once

#include "engine/render/renderer.h"

namespace orbis {

/// Gives the renderers of a template their baked lightmaps back when it wakes.
class PrefabLightmapData : public Component {
 public:
  struct RendererInfo {
    static void Describe(TypeBuilder<RendererInfo>& type);

    Ref<Renderer> renderer;
    int lightmapIndex = 0;
    Vector4 lightmapOffsetScale;
    int realtimeLightmapIndex = 0;
    Vector4 realtimeLightmapOffsetScale;
  };

  static void Describe(TypeBuilder<PrefabLightmapData>& type);

  /// A renderer that has the right lightmap index already is left as it is.
  void LoadLightmap();
  /// Records the active renderers at and below it that have a lightmap.
  void SaveLightmap();
  std::vector<RendererInfo>& MakeSureLightMapInfo() { return m_RendererInfo; }
  void ClearLightMapData() { m_RendererInfo.clear(); }

 private:
  void Awake() override { LoadLightmap(); }

  std::vector<RendererInfo> m_RendererInfo;
};

}  // namespace orbis
