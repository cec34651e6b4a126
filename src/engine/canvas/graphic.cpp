/*
 * Turns changes to a graphic into work that is done later. Setters and callbacks mark one of four
 * things: the mesh, its placement, the canvas's batches or the drawing order, so that each change
 * costs no more than it must. RebuildMesh then fills the mesh and runs the effects on it. The
 * renderer's canvas links the graphic to the batch it is in; while it is null, placement and
 * material changes notify no batch. Raycast answers hit tests apart from all this.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/drawing/canvas_batch.h"
#include "engine/canvas/drawing/mask.h"
#include "engine/canvas/drawing/mesh_effect.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  // Stored entries bind the fields themselves, while Property entries go through the setters,
  // which mark what has to be redone. Tint has no Stored entry.
  type.Stored("color", &Graphic::m_Color)
      .Stored("material", &Graphic::m_Material)
      .Stored("maskable", &Graphic::m_Maskable)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Property("color", &Graphic::color, &Graphic::SetColor)
      .Property("tint", &Graphic::tint, &Graphic::SetTint)
      .Property("material", &Graphic::material, &Graphic::SetMaterial)
      .Property("maskable", &Graphic::maskable, &Graphic::SetMaskable)
      .Property("mainTexture", &Graphic::mainTexture)
      .Property("canvas", &Graphic::canvas)
      .Property("depth", &Graphic::depth)
      .Method("Raycast", &Graphic::Raycast)
      .Defaults(nullptr)
      .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
      .Method("SetAllDirty", &Graphic::SetAllDirty);
}

void Graphic::SetTint(Color tint) {
  if (!Change(m_Renderer.tint, tint)) return;
  // The mesh stays as it is; only what was derived from it with the old tint is out of date.
  m_Renderer.stale = true;
  QueuePlacement();
}

void Graphic::SetMaterial(Ref<Material> material) {
  if (Change(m_Material, std::move(material))) SetMaterialDirty();
}

void Graphic::SetMaskable(bool maskable) {
  if (Change(m_Maskable, maskable)) MarkOrderDirty();
}

std::optional<StencilState> Graphic::GetStencil(int depth) const {
  if (depth == 0) return std::nullopt;
  // One low bit is set for each mask above: depth 1 gives 1, depth 2 gives 3, depth 3 gives 7. The
  // test passes only where all those bits are set. Eight bits hold at most eight masks, and depth
  // 8 gives 255.
  const auto masks = static_cast<uint8_t>((1 << depth) - 1);
  return StencilState{masks, CompareFunction::Equal, StencilOp::Keep, masks, 0};
}

Canvas* Graphic::canvas() const { return Canvas::Above(&transform()); }

int Graphic::depth() {
  Canvas* above = canvas();
  // The renderer's depth is read only while the sorting canvas's batch holds this graphic;
  // otherwise the number could be left from an earlier order.
  return above && above->sortingCanvas().batch().Holds(*this) ? static_cast<int>(m_Renderer.depth) : -1;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
  // The checks stop at the first failure, so IsRaycastLocationValid is asked only about points
  // within the rectangle. Masks are skipped for a graphic that is not maskable, since they do not
  // clip it either.
  return isActiveAndEnabled() &&
         RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera) &&
         IsRaycastLocationValid(screenPoint, eventCamera) && CanvasGroup::At(&transform()).blocksRaycasts &&
         (!m_Maskable || IsInsideMasks(transform(), screenPoint, eventCamera));
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) { return true; }

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  Canvas* above = canvas();
  if (!above || !above->pixelPerfect()) return point;
  const Camera* camera = above->eventCamera();
  const Vector2 onScreen = RectTransformUtility::WorldToScreenPoint(camera, transform().TransformPoint({point, 0}));
  // Adding a half before the floor rounds to the nearest pixel: 10.4 becomes 10 and 10.5 becomes
  // 11.
  const Vector2 pixel = glm::floor(onScreen + 0.5f);
  // A point that is already on a pixel is returned untouched, which spares it the rounding errors
  // of the way to the screen and back.
  if (glm::distance(pixel, onScreen) < 0.01f) return point;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), pixel, camera).value_or(point);
}

Rect Graphic::GetPixelAdjustedRect() const {
  const Rect& rect = rectTransform().rect();
  // The flag is the one that the last RebuildMesh set. The corners snap separately, so the size
  // can change as well as the position.
  return m_SnapsToPixels ? Rect::FromMinMax(PixelAdjustPoint(rect.min()), PixelAdjustPoint(rect.max())) : rect;
}

void Graphic::SetMaterialDirty() {
  // Only the batches are marked, as the mesh does not depend on the material. Listeners are told
  // even when no canvas holds the graphic.
  if (m_Renderer.canvas) m_Renderer.canvas->batch().MarkBatchesDirty();
  onMaterialDirty.Invoke();
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::RebuildMesh() {
  // Cleared before anything else, so that a change made during the rebuild can queue another, and
  // a graphic disabled in the meantime can be queued again once enabled.
  m_RebuildQueued = false;
  if (!isActiveAndEnabled()) return;
  ++CanvasSystem::Get().statistics.meshesRebuilt;
  Canvas* above = canvas();
  // Must be set before OnPopulateMesh, which reads it through GetPixelAdjustedRect.
  m_SnapsToPixels = above && above->pixelPerfect();
  m_Renderer.mesh.Clear();
  m_Renderer.stale = true;
  QueuePlacement();

  const RectTransform& rect = rectTransform();
  // A rectangle with a negative side gets an empty mesh, but the effects below still run on it.
  if (rect.rect().width >= 0 && rect.rect().height >= 0) OnPopulateMesh(m_Renderer.mesh);
  for (UIBehaviour* behaviour : rect.behaviours()) {
    auto* effect = behaviour == this ? nullptr : dynamic_cast<MeshEffect*>(behaviour);
    if (effect) effect->ModifyMesh(m_Renderer.mesh);
  }
}

void Graphic::OnCanvasChanged() {
  SetLayoutDirty();
  // Goes to QueueRebuild directly, so an override of SetVerticesDirty is not called from here.
  QueueRebuild();
}

void Graphic::OnTextureRebuilt() {
  QueueRebuild();
  SetMaterialDirty();
}

void Graphic::OnPopulateMesh(MeshBuilder& mesh) {
  const Rect rect = GetPixelAdjustedRect();
  mesh.AddQuad(rect.min(), rect.max(), Color32::From(m_Color), Vector2(0), Vector2(1));
}

void Graphic::OnEnable() {
  UIBehaviour::OnEnable();
  MarkOrderDirty();
  OnCanvasChanged();
}

void Graphic::OnDisable() {
  UIBehaviour::OnDisable();
  MarkOrderDirty();
}

void Graphic::OnTransformParentChanged() {
  if (!isActiveAndEnabled()) return;
  MarkOrderDirty();
  OnCanvasChanged();
}

void Graphic::OnMoved() {
  QueuePlacement();
  // A plain move needs a new placement only. Snapped corners depend on where the graphic is on the
  // screen, so they have to be worked out again.
  if (m_SnapsToPixels) QueueRebuild();
}

void Graphic::QueueRebuild() {
  // The flag is set only when the graphic is active, and a second call before the rebuild finds it
  // set and adds nothing to the queue.
  if (isActiveAndEnabled() && !std::exchange(m_RebuildQueued, true)) CanvasSystem::Get().QueueRebuild(*this);
}

void Graphic::QueuePlacement() {
  if (isActiveAndEnabled() && m_Renderer.canvas) m_Renderer.canvas->batch().MarkChanged(*this);
}

void Graphic::MarkOrderDirty() {
  // After a change of parent, the canvas that held the graphic and the one now above it can
  // differ, and both need a new order. Clearing the link also keeps QueuePlacement from reaching
  // the former batch.
  if (const Ref<Canvas> former = std::exchange(m_Renderer.canvas, nullptr)) former->batch().MarkOrderDirty();
  Canvas::MarkOrderDirty(transform());
}

}  // namespace orbis
