#pragma once

#include "engine/render/device/graphics_device.h"
#include "engine/render/pipeline/cull_results.h"
#include "engine/render/pipeline/draw_settings.h"

namespace orbis {

/// Turns items into a device's draws: filters, sorts and merges them, and settles their state, keywords and values.
class Painter {
 public:
  Painter(GraphicsDevice& device, const PropertyBlock& globals, const KeywordSet& globalKeywords)
      : m_Device(device), m_Globals(globals), m_GlobalKeywords(globalKeywords) {}

  void DrawAll(const CullResults& results, const DrawSettings& settings, const FilterSettings& filter);
  /// Draws the item with one pass of its shader.
  void DrawOne(const DrawItem& item, size_t pass);

 private:
  /// A draw that is to be made, with all that sorting looks at.
  struct Entry {
    int sortingOrder;
    int queue;
    /// Equal for draws that may be merged.
    std::array<int, 4> likeness;
    float distance;
    uint32_t draw;
    bool mirrored;
  };

  /// Draws that have been merged: copies of one sub-mesh, or one copy of a run of sub-meshes.
  struct Batch {
    const DrawItem* item = nullptr;
    int lastSubMesh = 0;
    bool mirrored = false;
    std::vector<Instance> instances;

    void Start(const DrawItem& first, const Matrix4& matrix, bool isMirrored);
    bool TryAdd(const DrawItem& next, const Matrix4& matrix, bool isMirrored);
  };

  void Select(const CullResults& results, const DrawSettings& settings, const FilterSettings& filter);
  /// Places in `m_Entries`, in the order of drawing.
  const std::vector<uint32_t>& Sort();
  void DrawBatch(const DrawSettings& settings);
  void DrawPass(const Material& material, size_t pass, const DrawSettings& settings);
  RenderState StateFor(const Material& material, size_t pass, const DrawSettings& settings) const;
  uint32_t VariantFor(const Material& material, bool lightmapped, bool additionalLights) const;

  GraphicsDevice& m_Device;
  const PropertyBlock& m_Globals;
  const KeywordSet& m_GlobalKeywords;
  /// In the order of their draws.
  std::vector<Entry> m_Entries;
  /// The orders that the last sorts found, the latest first.
  std::array<std::vector<uint32_t>, 8> m_KnownOrders;
  Batch m_Batch;
  PropertyBlock m_ItemValues;
};

}  // namespace orbis
