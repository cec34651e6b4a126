/*
 * Ties a tree of nested canvases to the screen or a camera, and tells batches and graphics when to
 * redo their work. The topmost canvas decides render mode and pixel snapping, while the nearest
 * one that overrides sorting, or else the topmost, owns the batch in use. FitToScreen settles the
 * scale first and then size and place. Changes of scale reach graphics through RebuildGraphics,
 * changes of order reach batches through MarkOrderDirty.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/drawing/canvas_batch.h"
#include "engine/canvas/graphic.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {

// Stored entries point at the raw members and properties at the accessors, and the two can differ:
// renderMode reads as ScreenSpaceOverlay while a root's member holds ScreenSpaceCamera without a
// camera.
void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Stored("renderMode", &Canvas::m_RenderMode)
      .Stored("worldCamera", &Canvas::m_WorldCamera)
      .Stored("overrideSorting", &Canvas::m_OverrideSorting)
      .Stored("sortingOrder", &Canvas::m_SortingOrder)
      .Stored("pixelPerfect", &Canvas::m_PixelPerfect)
      .Field("planeDistance", &Canvas::planeDistance)
      .Property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode)
      .Property("worldCamera", &Canvas::worldCamera, &Canvas::SetWorldCamera)
      .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
      .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
      .Property("pixelPerfect", &Canvas::pixelPerfect, &Canvas::SetPixelPerfect)
      .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor)
      .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit)
      .Property("isRootCanvas", &Canvas::isRootCanvas)
      .Property("rootCanvas", &Canvas::rootCanvas)
      .Property("eventCamera", &Canvas::eventCamera)
      .Static("ForceUpdateCanvases", &ForceUpdateCanvases);
}

Canvas::Canvas() : m_Batch(std::make_unique<CanvasBatch>(*this)) {}

Canvas::~Canvas() = default;

// The search begins at the given transform itself, so a caller that wants the canvas above another
// passes the parent.
Canvas* Canvas::Above(Transform* transform) {
  for (; transform; transform = transform->parent()) {
    const RectTransform* rect = RectTransform::Of(transform);
    if (rect && rect->ownCanvas()) return rect->ownCanvas();
  }
  return nullptr;
}

void Canvas::MarkOrderDirty(Transform& place) {
  if (Canvas* canvas = Above(&place)) canvas->sortingCanvas().batch().MarkOrderDirty();
}

// The first call covers the batch that serves this place; the loop adds the canvases below it,
// whose own batches that call would miss.
void Canvas::MarkTreeDirty(Transform& place) {
  MarkOrderDirty(place);
  for (Canvas* canvas : CanvasSystem::Get().canvases()) {
    if (canvas->transform().IsChildOf(place)) canvas->batch().MarkOrderDirty();
  }
}

void Canvas::ForceUpdateCanvases() { CanvasSystem::Get().Update(); }

Canvas& Canvas::rootCanvas() {
  Canvas* above = parentCanvas();
  return above ? above->rootCanvas() : *this;
}

// With A above B above C, and B alone overriding, C sorts under B although its rootCanvas is A.
Canvas& Canvas::sortingCanvas() {
  Canvas* above = m_OverrideSorting ? nullptr : parentCanvas();
  return above ? above->sortingCanvas() : *this;
}

bool Canvas::isShown() const {
  const Canvas* above = parentCanvas();
  return isActiveAndEnabled() && (!above || above->isShown());
}

RenderMode Canvas::renderMode() {
  const Canvas& root = rootCanvas();
  const bool lacksCamera = root.m_RenderMode == RenderMode::ScreenSpaceCamera && !root.m_WorldCamera;
  return lacksCamera ? RenderMode::ScreenSpaceOverlay : root.m_RenderMode;
}

Camera* Canvas::eventCamera() {
  if (renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
  return worldCamera() ? worldCamera().get() : Camera::main().get();
}

void Canvas::SetOverrideSorting(bool overrides) {
  if (!Change(m_OverrideSorting, overrides)) return;
  // Graphics move between this batch and that of the canvas above, so both are marked.
  m_Batch->MarkOrderDirty();
  if (transform().parent()) MarkOrderDirty(*transform().parent());
}

void Canvas::SetScaleFactor(float factor) {
  // FitToScreen divides by the factor, so zero, negative, infinite and not-a-number values are
  // turned away and the old one stays.
  if (factor > 0 && std::isfinite(factor) && Change(m_ScaleFactor, factor)) RebuildGraphics();
}

void Canvas::SetReferencePixelsPerUnit(float pixels) {
  if (pixels > 0 && Change(m_ReferencePixelsPerUnit, pixels)) RebuildGraphics();
}

bool Canvas::pixelPerfect() { return rootCanvas().m_PixelPerfect && renderMode() != RenderMode::WorldSpace; }

void Canvas::SetPixelPerfect(bool snaps) {
  if (Change(m_PixelPerfect, snaps)) RebuildGraphics();
}

// Unless this canvas sorts for itself, the list belongs to a canvas above and can hold graphics
// from outside this one.
const std::vector<Graphic*>& Canvas::graphics() { return sortingCanvas().batch().graphics(); }

void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;
  const RenderMode mode = renderMode();
  const Camera* camera = mode == RenderMode::ScreenSpaceCamera ? m_WorldCamera.get() : nullptr;
  const Vector2 pixels = camera ? camera->pixelRect().size() : Vector2(Engine::current().screen().size);
  if (!(pixels.x > 0 && pixels.y > 0)) return;

  if (const auto* scaler = object().GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
    SetScaleFactor(mode == RenderMode::WorldSpace ? scaler->dynamicPixelsPerUnit : scaler->ScaleFor(pixels));
    SetReferencePixelsPerUnit(scaler->referencePixelsPerUnit);
  }
  if (mode == RenderMode::WorldSpace) return;

  RectTransform& rect = rectTransform();
  rect.SetPivot(Vector2(0.5f));
  rect.SetAnchors({}, {});
  // Both anchors lie at one corner, so the size delta is the whole size. A 1920 by 1080 screen at
  // factor 2 gives 960 by 540, which Place scales by 2 to fill the screen.
  rect.SetSizeDelta(pixels / m_ScaleFactor);
  if (!camera) return Place({{pixels / 2.0f, 0}, {}, m_ScaleFactor});
  const Transform& eye = camera->transform();
  // A half height of 5 over 1000 pixels makes 0.01 units a pixel; at factor 2 the scale is 0.02,
  // and the canvas height of 500 spans the full 10.
  const float unitsPerPixel = 2 * camera->HalfSizeAt(planeDistance).y / pixels.y;
  Place({eye.position() + eye.forward() * planeDistance, eye.rotation(), unitsPerPixel * m_ScaleFactor});
}

void Canvas::Place(Placement placement) {
  // Setting a world pose again is not exact, and the least change would move every graphic.
  Transform& own = transform();
  placement.worldVersion = own.worldVersion();
  if (placement == m_Placement) return;

  own.SetPosition(placement.position);
  own.SetRotation(placement.rotation);
  // The local scale is the wanted world scale divided by the parent's; the floor of 1e-9 avoids
  // dividing by 0 under a flattened parent.
  own.SetLocalScale(placement.scale / glm::max(own.parent() ? own.parent()->lossyScale() : Vector3(1), 1e-9f));
  // Read again after the sets, so that the stored version belongs to the pose they produced and
  // not to the one before.
  placement.worldVersion = own.worldVersion();
  m_Placement = placement;
}

void Canvas::RebuildGraphics() {
  for (Graphic* graphic : object().GetComponentsInChildren<Graphic>()) graphic->OnCanvasChanged();
}

void Canvas::Awake() {
  rectTransform().m_Canvas = this;
  CanvasSystem::Get().Add(*this);
  FitToScreen();
  RebuildGraphics();
}

void Canvas::OnEnable() {
  UIBehaviour::OnEnable();
  FitToScreen();
  MarkTreeDirty(transform());
  // A canvas that overrides sorting is its own sortingCanvas, so the call above does not reach the
  // one it sits in.
  if (transform().parent()) MarkOrderDirty(*transform().parent());
}

void Canvas::OnDisable() {
  UIBehaviour::OnDisable();
  MarkTreeDirty(transform());
}

void Canvas::OnDestroy() {
  // Cleared and removed first, so that the marks and the rebuild that follow happen without this
  // canvas in place.
  rectTransform().m_Canvas = nullptr;
  CanvasSystem::Get().Remove(*this);
  MarkTreeDirty(transform());
  RebuildGraphics();
}

void Canvas::OnTransformParentChanged() { m_Batch->MarkOrderDirty(); }

}  // namespace orbis
