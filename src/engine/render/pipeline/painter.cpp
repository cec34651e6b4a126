/*
 * Turns culled draws into device calls. DrawAll has Select filter them into m_Entries and Sort
 * order their places, then walks that order, folding neighbours into m_Batch while they are alike.
 * DrawBatch sends a finished batch through the matching shader passes, and DrawPass gathers the
 * values, state and keyword variant for each. The entries, batch and item values are scratch
 * storage reused between calls, so calls on one painter must not overlap.
 */
#include "engine/render/pipeline/painter.h"

#include <numeric>

#include "engine/render/render_settings.h"

namespace orbis {
namespace {

const ShaderId kClipRectId = "_ClipRect";
const ShaderId kReceiveShadowsId = "_ReceiveShadows";
const ShaderId kLightmapId = "_Lightmap";
const ShaderId kLightmapKeyword = "_LIGHTMAP";
const ShaderId kAdditionalLightsKeyword = "_ADDITIONAL_LIGHTS";

constexpr Vector4 kNoClipping{-1e30f, -1e30f, 1e30f, 1e30f};
constexpr float kShadowSlopeBias = 2.5f;
constexpr float kShadowStepBias = 8;

// An odd number of flipped axes reverses the winding of triangles: a scale of (-1, 1, 1) counts as
// mirrored, (-1, -1, 1) does not.
bool IsMirrored(const Matrix4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

bool HasTag(std::span<const ShaderId> tags, const Shader& shader) {
  const auto& passes = shader.source().passes;
  return std::any_of(passes.begin(), passes.end(), [tags](const ShaderPass& pass) {
    return std::find(tags.begin(), tags.end(), pass.tag) != tags.end();
  });
}

// Compares what a merged draw takes from its first item alone. TryAdd weighs matrix, sub-mesh,
// mirroring and lightmap placement itself. Anything more that DrawPass or StateFor reads from the
// item belongs in this list, or merged draws would get the first item's value.
bool DrawnAlike(const DrawItem& a, const DrawItem& b) {
  const auto manner = [](const DrawItem& item) {
    return std::tie(item.mesh, item.material, item.receiveShadows, item.lightmap.index, item.properties,
                    item.mainTexture, item.stencil, item.depthTest, item.colorWrite, item.clipRect);
  };
  return &a == &b || manner(a) == manner(b);
}

Ref<Texture> LightmapOf(const DrawItem& item) {
  const auto& lightmaps = RenderSettings::Get().lightmaps;
  const int index = item.lightmap.index;
  return index >= 0 && index < std::ssize(lightmaps) ? lightmaps[index] : Ref<Texture>();
}

}  // namespace

void Painter::Batch::Start(const DrawItem& first, const Matrix4& matrix, bool isMirrored) {
  item = &first;
  lastSubMesh = first.subMesh;
  mirrored = isMirrored;
  instances.assign(1, {matrix, first.lightmap.scaleOffset});
}

// A batch grows in one of two ways, never both: copies of sub-mesh 0 become instances, while
// sub-meshes 0, 1 and 2 of one object raise lastSubMesh to 2. After two copies of sub-mesh 0, a
// sub-mesh 1 is refused and starts a new batch.
bool Painter::Batch::TryAdd(const DrawItem& next, const Matrix4& matrix, bool isMirrored) {
  if (!DrawnAlike(*item, next)) return false;
  if (next.subMesh == item->subMesh && next.subMesh == lastSubMesh && isMirrored == mirrored) {
    instances.push_back({matrix, next.lightmap.scaleOffset});
    return true;
  }
  const bool continues = next.subMesh == lastSubMesh + 1 && instances.size() == 1 &&
                         matrix == instances[0].objectToWorld &&
                         next.lightmap.scaleOffset == item->lightmap.scaleOffset;
  if (continues) lastSubMesh = next.subMesh;
  return continues;
}

void Painter::DrawAll(const CullResults& results, const DrawSettings& settings, const FilterSettings& filter) {
  Select(results, settings, filter);
  // The batch may still point at an item of an earlier call; without the reset, the first entry
  // could join a batch already drawn.
  m_Batch.item = nullptr;
  for (const uint32_t place : Sort()) {
    const Entry& entry = m_Entries[place];
    const CullResults::Draw& draw = results.draws()[entry.draw];
    const DrawItem& item = results.ItemOf(draw);
    if (m_Batch.item && settings.dynamicBatching && m_Batch.TryAdd(item, draw.matrix, entry.mirrored)) continue;
    if (m_Batch.item) DrawBatch(settings);
    m_Batch.Start(item, draw.matrix, entry.mirrored);
  }
  if (m_Batch.item) DrawBatch(settings);
}

void Painter::DrawOne(const DrawItem& item, size_t pass) {
  m_Batch.Start(item, item.matrix, IsMirrored(item.matrix));
  DrawPass(*item.material, pass, {});
}

void Painter::Select(const CullResults& results, const DrawSettings& settings, const FilterSettings& filter) {
  const bool opaque = settings.sorting == SortCriteria::Opaque;
  m_Entries.clear();
  // The copies of one item follow each other, and what the filter thinks of the item holds for all of them.
  uint32_t judged = UINT32_MAX;
  bool passes = false;
  for (uint32_t index = 0; index < results.draws().size(); ++index) {
    const CullResults::Draw& draw = results.draws()[index];
    if (!(settings.shadowCasters ? draw.castsShadow : draw.seen) || !filter.queues.Contains(draw.queue)) continue;
    if (!InLayerMask(draw.layer, filter.layerMask)) continue;
    const DrawItem& item = results.ItemOf(draw);
    if (draw.item != judged) {
      judged = draw.item;
      passes = (item.renderingLayerMask & filter.renderingLayerMask) && item.CanDraw() &&
               HasTag(settings.tags, *item.material->shader());
    }
    if (!passes) continue;
    // Made in place: a copy of one made on the stack waits for its narrow fields to reach memory.
    Entry& entry = m_Entries.emplace_back();
    entry.sortingOrder = draw.sortingOrder;
    entry.queue = draw.queue;
    // Negated unless opaque, so that the ascending sort puts far draws first: distances 2 and 10
    // become -2 and -10.
    entry.distance = opaque ? draw.distance : -draw.distance;
    entry.draw = index;
    entry.mirrored = IsMirrored(draw.matrix);
    // Likeness outranks distance in Sort, which brings mergeable draws together. For other draws
    // it stays zero, so that distance decides between them.
    if (opaque && !draw.ordered) {
      // Packs three values without overlap: lightmap 3, receiving shadows and mirrored, gives 12 +
      // 2 + 1 = 15.
      const int manner = std::clamp(item.lightmap.index, -1, 1 << 20) * 4 + item.receiveShadows * 2 + entry.mirrored;
      entry.likeness = {item.material->id(), item.mesh->id(), item.subMesh, manner};
    }
  }
}

const std::vector<uint32_t>& Painter::Sort() {
  const auto less = [this](uint32_t a, uint32_t b) {
    const Entry& x = m_Entries[a];
    const Entry& y = m_Entries[b];
    return std::tie(x.sortingOrder, x.queue, x.likeness, x.distance, x.draw) <
           std::tie(y.sortingOrder, y.queue, y.likeness, y.distance, y.draw);
  };
  // A pass mostly meets the draws of its last frame again, in the same order, and no two entries tie (each has a draw
  // of its own), so an order that still holds is the only one there is.
  auto known = std::find_if(m_KnownOrders.begin(), m_KnownOrders.end(), [&](const std::vector<uint32_t>& order) {
    return order.size() == m_Entries.size() && std::is_sorted(order.begin(), order.end(), less);
  });
  if (known == m_KnownOrders.end()) {
    // The last slot holds the order unused for longest, as the rotation below moves each order to
    // the front when it is used.
    known = m_KnownOrders.end() - 1;
    known->resize(m_Entries.size());
    std::iota(known->begin(), known->end(), 0);
    std::sort(known->begin(), known->end(), less);
  }
  std::rotate(m_KnownOrders.begin(), known, known + 1);
  return m_KnownOrders.front();
}

// An override replaces the material only here: Select has already judged the item by its own
// shader's tags. The override is drawn once, with pass 0, whatever the tags.
void Painter::DrawBatch(const DrawSettings& settings) {
  if (settings.overrideMaterial) {
    if (settings.overrideMaterial->shader()) DrawPass(*settings.overrideMaterial, 0, settings);
    return;
  }
  const Material& material = *m_Batch.item->material;
  const auto& passes = material.shader()->source().passes;
  for (const ShaderId tag : settings.tags) {
    for (size_t pass = 0; pass < passes.size(); ++pass) {
      if (passes[pass].tag == tag) DrawPass(material, pass, settings);
    }
  }
}

void Painter::DrawPass(const Material& material, size_t pass, const DrawSettings& settings) {
  const DrawItem& item = *m_Batch.item;
  const Shader& shader = *material.shader();
  const Ref<Texture> lightmap = settings.perObjectData & kPerObjectLightmaps ? LightmapOf(item) : Ref<Texture>();
  m_ItemValues.SetVector(kClipRectId,
                         item.clipRect ? Vector4(item.clipRect->min(), item.clipRect->max()) : kNoClipping);
  m_ItemValues.SetFloat(kReceiveShadowsId, item.receiveShadows);
  m_ItemValues.SetTexture(kLightmapId, lightmap);
  m_ItemValues.SetTexture(kMainTexId, item.mainTexture);
  // Runs from the most particular values to the most general. An item without its own block gets
  // the material's properties in that place too, which keeps the array free of nulls.
  const PropertyBlock* values[] = {&m_ItemValues, item.properties ? item.properties : &material.properties(),
                                   &material.properties(), &shader.defaults(), &m_Globals};
  const uint32_t variant = VariantFor(material, static_cast<bool>(lightmap), settings.perObjectData & kPerObjectLights);
  m_Device.Draw({*item.mesh, item.subMesh, m_Batch.lastSubMesh, shader, pass, variant,
                 StateFor(material, pass, settings), m_Batch.instances, values, material.name()});
  ++m_Device.statistics.drawCalls;
  // Counts what separate draws would have cost: five copies of one sub-mesh make 5, one copy of
  // sub-meshes 2 to 4 makes 1 + 4 - 2 = 3.
  m_Device.statistics.unmergedDrawCalls += std::ssize(m_Batch.instances) + m_Batch.lastSubMesh - item.subMesh;
  // m_ItemValues outlives the draw, so its textures are emptied rather than carried over.
  m_ItemValues.SetTexture(kLightmapId, {});
  m_ItemValues.SetTexture(kMainTexId, {});
}

RenderState Painter::StateFor(const Material& material, size_t pass, const DrawSettings& settings) const {
  const DrawItem& item = *m_Batch.item;
  RenderState state = material.shader()->source().passes[pass].state;
  state.stencil = item.stencil.value_or(material.stencil().value_or(state.stencil));
  state.depthTest = item.depthTest.value_or(state.depthTest);
  // An item's own setting wins outright; otherwise both the pass and the material have to allow
  // colour.
  state.colorWrite = item.colorWrite.value_or(state.colorWrite && material.colorWrite());
  if (material.doubleSided()) state.cull = CullMode::Off;
  // Mirroring swaps front and back faces, so the culled side is swapped too. Double-sided
  // materials are already Off by now and stay so.
  if (m_Batch.mirrored && state.cull != CullMode::Off) {
    state.cull = state.cull == CullMode::Back ? CullMode::Front : CullMode::Back;
  }
  if (settings.shadowCasters) {
    state.offsetFactor += kShadowSlopeBias;
    state.offsetUnits += kShadowStepBias;
  }
  return state;
}

uint32_t Painter::VariantFor(const Material& material, bool lightmapped, bool additionalLights) const {
  const auto& keywords = material.shader()->source().keywords;
  uint32_t variant = 0;
  for (size_t i = 0; i < keywords.size(); ++i) {
    const ShaderId keyword = keywords[i];
    const bool on = material.IsKeywordEnabled(keyword) || m_GlobalKeywords.Contains(keyword) ||
                    (keyword == kLightmapKeyword && lightmapped) ||
                    (keyword == kAdditionalLightsKeyword && additionalLights);
    // Bit i stands for the shader's keyword i, so keywords 0 and 2 alone give 1 + 4 = 5.
    variant |= uint32_t{on} << i;
  }
  return variant;
}

}  // namespace orbis
