/*
 * Turns the graphics below one canvas into a shared mesh and a list of draw items. A change of
 * order walks the hierarchy again and rebuilds the batches, while a graphic that merely changed is
 * rewritten inside its own slot as long as it fits. The walk fills two lists together: the
 * graphics by depth, and the steps, where a masking graphic stands once before its descendants and
 * once after them. Update must run before Draws, which only refreshes the canvas's matrix, layer
 * and sorting order on the stored items.
 */
#include "engine/canvas/drawing/canvas_batch.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/drawing/mask.h"
#include "engine/canvas/graphic.h"
#include "engine/render/builtin_assets.h"

namespace orbis {
namespace {

const ShaderId kFontTexId = "_FontTex";

// A vertex's normal tells the default shader where its colour comes from.
constexpr Vector3 kFromPicture{1, 0, 0};
constexpr Vector3 kFromFont{0, 1, 0};
constexpr Vector3 kFromNothing{0, 0, 1};

bool Agree(const Ref<Texture>& a, const Ref<Texture>& b) { return !a || !b || a == b; }

// Rectangles that do not meet, say 0 to 10 and 20 to 30, give a min of 20 and a max of 10.
// ClipMesh empties the mesh when a width or height is not positive.
Rect Intersection(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

/// Fills the slot; what is left of it becomes triangles without area.
void Write(const CanvasRenderer& renderer, MeshData& data) {
  const CanvasRenderer::Slot& slot = renderer.slot;
  size_t at = slot.firstVertex;
  for (const UIVertex& vertex : renderer.placed.vertices) {
    data.vertices[at] = vertex.position;
    data.normals[at] = slot.source;
    data.colors[at] = vertex.color;
    data.uv[at] = vertex.uv0;
    data.uv2[at++] = vertex.uv1;
  }
  // The graphic's indices count from its own first vertex, so with a slot starting at 100 the
  // triangle 0, 1, 2 becomes 100, 101, 102.
  const auto base = static_cast<uint32_t>(slot.firstVertex);
  uint32_t* const first = data.subMeshes[slot.subMesh].data() + slot.firstIndex;
  const std::vector<uint32_t>& indices = renderer.placed.indices;
  uint32_t* const rest =
      std::transform(indices.begin(), indices.end(), first, [&](uint32_t own) { return base + own; });
  // With 12 indices reserved and 6 used, the last 6 all name the same vertex. Spare vertices need
  // no clearing, as no index reaches them.
  std::fill(rest, first + slot.indexCount, base);
}

}  // namespace

bool CanvasBatch::Batch::Absorb(const Batch& next) {
  // colorWrite is not compared because only the draws of masks turn it off, and those are closed.
  if (closed || next.closed || material != next.material || stencil != next.stencil) return false;
  // With a material of its own a batch never has a font, so the picture alone decides, and there a
  // null picture agrees only with null.
  if (material ? picture != next.picture : !Agree(picture, next.picture) || !Agree(font, next.font)) return false;
  // The merged batch must take over the texture it lacked. Otherwise a batch without a picture
  // would accept picture A and then picture B as well.
  if (!picture) picture = next.picture;
  if (!font) font = next.font;
  return true;
}

void CanvasBatch::MarkOrderDirty() {
  m_OrderDirty = m_BatchesDirty = true;
  // Nothing is lost here: the graphics keep their changed flag, and Rebatch places each one that
  // the new walk finds.
  m_Changed.clear();
}

void CanvasBatch::MarkChanged(Graphic& graphic) {
  // The flag is set even when the graphic is not queued, since Rebatch goes by the flag. Its old
  // value keeps a graphic from being queued twice.
  if (std::exchange(graphic.canvasRenderer().changed, true) || m_BatchesDirty) return;
  // One that has been hidden since has lost its slot.
  if (Holds(graphic)) m_Changed.push_back(&graphic);
}

bool CanvasBatch::Holds(Graphic& graphic) {
  const std::vector<Graphic*>& drawn = graphics();
  const size_t depth = graphic.canvasRenderer().depth;
  // The depth may stem from an earlier walk or from another canvas, so it counts only if this very
  // graphic stands there.
  return depth < drawn.size() && drawn[depth] == &graphic;
}

const std::vector<Graphic*>& CanvasBatch::graphics() {
  if (std::exchange(m_OrderDirty, false)) {
    m_Graphics.clear();
    m_Steps.clear();
    // A canvas that is not shown leaves both lists empty. Otherwise only the alpha of the groups
    // above it is carried in; clip and mask depth start afresh.
    if (m_Canvas.isShown()) Collect(m_Canvas.transform(), {CanvasGroup::At(m_Canvas.transform().parent()).alpha});
  }
  return m_Graphics;
}

// Visits a place before its children, which yields the order from back to front. The context is
// passed by value, so what a place changes in it reaches its descendants but not its siblings.
void CanvasBatch::Collect(Transform& place, DrawContext context) {
  Graphic* graphic = nullptr;
  const Mask* mask = nullptr;
  if (const RectTransform* rect = RectTransform::Of(&place)) {
    const Canvas* inner = rect->ownCanvas();
    // Such a canvas ends the walk for its whole subtree. An enabled inner canvas that does not
    // override sorting is drawn as part of this one.
    if (inner && inner != &m_Canvas && (inner->overrideSorting() || !inner->isActiveAndEnabled())) return;

    graphic = FindBehaviour<Graphic>(*rect);
    const bool hasOthers = rect->behaviours().size() > (graphic ? 1 : 0);
    if (const auto* group = hasOthers ? FindBehaviour<CanvasGroup>(*rect) : nullptr) {
      // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if it ignores its parents.
      context.alpha = group->alpha() * (group->ignoreParentGroups() ? 1 : context.alpha);
    }
    // Depths 0 to 7 each get a stencil bit. A ninth nested mask is ignored and its graphic drawn
    // like any other, as is a mask without a graphic.
    if (graphic && hasOthers && context.maskDepth < Mask::kDeepest) mask = FindBehaviour<Mask>(*rect);
    if (graphic) Add(*graphic, context, mask);
    if (mask) ++context.maskDepth;
    // This comes after Add, so the rectangle cuts the descendants but not the graphic on the same
    // object.
    if (hasOthers && FindBehaviour<RectMask2D>(*rect)) {
      const Bounds box =
          Bounds::FromMinMax({rect->rect().min(), 0}, {rect->rect().max(), 0}).Transformed(ToCanvas(place));
      const Rect clip = Rect::FromMinMax(box.min(), box.max());
      context.clip = Intersection(context.clip.value_or(clip), clip);
    }
  }
  for (Transform* child : place.children()) {
    if (child->object().activeInHierarchy()) Collect(*child, context);
  }
  // The bit has to be cleared once the descendants are drawn, because the next mask at the same
  // depth uses the same one.
  if (mask) m_Steps.push_back({graphic, mask, true});
}

void CanvasBatch::Add(Graphic& graphic, DrawContext context, const Mask* mask) {
  // A graphic that opts out of masking keeps only its alpha. One that carries a mask keeps the
  // full context, since its stencil bit is chosen from the mask depth.
  if (!graphic.maskable() && !mask) context = {context.alpha};
  CanvasRenderer& renderer = graphic.canvasRenderer();
  const bool isNew = Change(renderer.canvas, m_Canvas);
  // A changed context does not show in the matrix, so stale is what forces the placed mesh to be
  // made again.
  if (Change(renderer.context, context) || isNew) renderer.stale = renderer.changed = true;
  renderer.depth = m_Graphics.size();
  m_Graphics.push_back(&graphic);
  m_Steps.push_back({&graphic, mask});
}

Matrix4 CanvasBatch::ToCanvas(const Transform& place) const {
  // Reading the world matrix asks to be told of the next move. The answer is put together from local poses instead,
  // which keeps it exactly the same when only the canvas moves.
  place.localToWorldMatrix();
  Matrix4 matrix;
  for (const Transform* at = &place; at && at != &m_Canvas.transform(); at = at->parent()) {
    if (at->localRotation() == Quaternion() && at->localScale() == Vector3(1)) {
      // A pure offset only adds to the translation column, so 10 to the right inside a parent at
      // (5, 5) gives (15, 5) without a matrix product.
      matrix[3] += Vector4(at->localPosition(), 0);
    } else {
      matrix = ComposeMatrix(at->localPosition(), at->localRotation(), at->localScale()) * matrix;
    }
  }
  return matrix;
}

bool CanvasBatch::Place(Graphic& graphic) {
  CanvasRenderer& renderer = graphic.canvasRenderer();
  if (!std::exchange(renderer.changed, false) || !renderer.Place(ToCanvas(graphic.transform()))) return false;
  ++CanvasSystem::Get().statistics.meshesPlaced;
  return true;
}

void CanvasBatch::Update() {
  if (!m_BatchesDirty) PatchChanged();
  m_Changed.clear();
  // Patching can itself find a graphic that has outgrown its slot, so the flag is read again and
  // the batches are rebuilt in the same update.
  if (m_BatchesDirty) Rebatch();
}

void CanvasBatch::PatchChanged() {
  for (Graphic* graphic : m_Changed) {
    if (!Place(*graphic)) continue;
    CanvasRenderer& renderer = graphic->canvasRenderer();
    const CanvasRenderer::Slot& slot = renderer.slot;
    if (!renderer.FitsSlot()) {
      // Only outgrowing a real slot earns spare room. A graphic that had no vertices so far gets
      // an exact fit first.
      renderer.grows = slot.vertexCount > 0;
      m_BatchesDirty = true;
    } else if (slot.vertexCount > 0 && !m_BatchesDirty) {
      Write(renderer,
            m_Mesh->EditRange(slot.firstVertex, slot.vertexCount, slot.subMesh, slot.firstIndex, slot.indexCount));
    }
  }
}

void CanvasBatch::Rebatch() {
  ++CanvasSystem::Get().statistics.batchings;
  for (Graphic* graphic : graphics()) Place(*graphic);
  m_BatchesDirty = false;
  if (!m_Mesh) m_Mesh = Mesh::Create();

  MeshData& data = m_Mesh->Edit();
  m_Batches.clear();
  size_t subMeshCount = 0;
  size_t vertexCount = 0;
  // The first pass only hands out slots, and the vertices are written after the arrays have their
  // final size.
  for (const Step& step : m_Steps) {
    CanvasRenderer::Slot& slot = step.graphic->canvasRenderer().slot;
    // A wiping step draws the slot of its first step again, so it must neither reset it nor count
    // its vertices twice.
    if (!step.wipes) slot = {vertexCount};
    if (!step.graphic->canvasRenderer().placed.indices.empty()) AddToBatches(step, data, subMeshCount);
    if (!step.wipes) vertexCount += slot.vertexCount;
  }

  data.subMeshes.resize(subMeshCount);
  data.vertices.resize(vertexCount);
  data.normals.resize(vertexCount);
  data.colors.resize(vertexCount);
  data.uv.resize(vertexCount);
  data.uv2.resize(vertexCount);
  for (Graphic* graphic : m_Graphics) {
    if (graphic->canvasRenderer().slot.vertexCount > 0) Write(graphic->canvasRenderer(), data);
  }
  MakeDraws();
}

void CanvasBatch::AddToBatches(const Step& step, MeshData& data, size_t& subMeshCount) {
  Graphic& graphic = *step.graphic;
  CanvasRenderer& renderer = graphic.canvasRenderer();
  CanvasRenderer::Slot& slot = renderer.slot;
  const int depth = renderer.context.maskDepth;

  Batch batch{graphic.material()};
  (graphic.drawsGlyphs() && !batch.material ? batch.font : batch.picture) = graphic.mainTexture();
  batch.stencil = !step.mask ? graphic.GetStencil(depth) : step.wipes ? Mask::Wiping(depth) : Mask::Writing(depth);
  batch.colorWrite = !step.mask || (step.mask->showMaskGraphic() && !step.wipes);
  batch.closed = step.mask != nullptr;
  batch.subMesh = step.wipes ? slot.subMesh : static_cast<int>(subMeshCount);
  // The wipe reuses the triangles already laid out. Being closed, its batch also keeps later
  // graphics from joining anything before it.
  if (step.wipes) return m_Batches.push_back(std::move(batch));

  slot.source = batch.font ? kFromFont : batch.picture || batch.material ? kFromPicture : kFromNothing;
  if (m_Batches.empty() || !m_Batches.back().Absorb(batch)) {
    m_Batches.push_back(std::move(batch));
    // Sub-meshes left from the last build are cleared and reused; Rebatch cuts off the surplus.
    if (data.subMeshes.size() == subMeshCount) data.subMeshes.emplace_back();
    data.subMeshes[subMeshCount++].clear();
  }
  // A graphic of 8 vertices and 12 indices that has grown before gets 16 and 24, and can then be
  // patched up to that size.
  const size_t room = renderer.grows ? 2 : 1;
  slot.subMesh = m_Batches.back().subMesh;
  std::vector<uint32_t>& indices = data.subMeshes[slot.subMesh];
  slot.vertexCount = renderer.placed.vertices.size() * room;
  slot.firstIndex = indices.size();
  slot.indexCount = renderer.placed.indices.size() * room;
  indices.resize(slot.firstIndex + slot.indexCount);
}

void CanvasBatch::MakeDraws() {
  const Ref<Material> standard = BuiltinAssets::Get().MaterialOf("UI/Default");
  // The draws keep pointers to these blocks, so the vector gets its full size before the first
  // address is taken.
  m_Fonts.resize(m_Batches.size());
  m_Draws.clear();
  for (const Batch& batch : m_Batches) {
    PropertyBlock& font = m_Fonts[m_Draws.size()];
    font.SetTexture(kFontTexId, batch.font);
    DrawItem& draw = m_Draws.emplace_back(DrawItem{m_Mesh, batch.material ? batch.material : standard});
    draw.subMesh = batch.subMesh;
    draw.properties = &font;
    draw.mainTexture = batch.picture;
    draw.stencil = batch.stencil;
    if (!batch.colorWrite) draw.colorWrite = false;
  }
  m_Batches.clear();
}

std::span<const DrawItem> CanvasBatch::Draws() {
  const int sortingOrder = m_Canvas.sortingOrder();
  for (DrawItem& draw : m_Draws) {
    draw.matrix = m_Canvas.transform().localToWorldMatrix();
    draw.layer = m_Canvas.object().layer();
    draw.sortingOrder = sortingOrder;
  }
  return m_Draws;
}

}  // namespace orbis
