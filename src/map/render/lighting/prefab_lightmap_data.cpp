/*
 * Copies lightmap indices, scales and offsets between renderers and a stored list. SaveLightmap
 * fills the list from the renderers, and LoadLightmap writes it back when the component wakes.
 * Entries hold references to their renderers, and one whose renderer is gone is skipped.
 */
#include "map/render/lighting/prefab_lightmap_data.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void PrefabLightmapData::LoadLightmap() {
  for (const RendererInfo& info : m_RendererInfo) {
    // The baked index alone decides: if it matches, differing offsets or realtime values are not
    // written.
    if (!info.renderer || info.renderer->lightmapIndex == info.lightmapIndex) continue;
    info.renderer->lightmapIndex = info.lightmapIndex;
    info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    info.renderer->realtimeLightmapIndex = info.realtimeLightmapIndex;
    info.renderer->realtimeLightmapScaleOffset = info.realtimeLightmapOffsetScale;
  }
}

void PrefabLightmapData::SaveLightmap() {
  ClearLightMapData();
  for (Renderer* renderer : object().GetComponentsInChildren<Renderer>()) {
    // An index of -1 means no baked lightmap, so a renderer with only a realtime one is passed
    // over too.
    if (renderer->lightmapIndex == -1) continue;
    // The values must stand in the order of the fields of RendererInfo; two swapped indices would
    // still compile.
    m_RendererInfo.push_back({renderer, renderer->lightmapIndex, renderer->lightmapScaleOffset,
                              renderer->realtimeLightmapIndex, renderer->realtimeLightmapScaleOffset});
  }
}

void PrefabLightmapData::RendererInfo::Describe(TypeBuilder<RendererInfo>& type) {
  type.NotExported()
      .Stored("renderer", &RendererInfo::renderer)
      .Stored("lightmapIndex", &RendererInfo::lightmapIndex)
      .Stored("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale)
      .Stored("realtimeLightmapIndex", &RendererInfo::realtimeLightmapIndex)
      .Stored("realtimeLightmapOffsetScale", &RendererInfo::realtimeLightmapOffsetScale);
}

void PrefabLightmapData::Describe(TypeBuilder<PrefabLightmapData>& type) {
  type.NotExported().Stored("m_RendererInfo", &PrefabLightmapData::m_RendererInfo);
}

}  // namespace orbis
