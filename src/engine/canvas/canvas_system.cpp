/*
 * Runs the canvas work of a frame. The layout phase fits canvases to the screen, rebuilds layouts
 * and then queued meshes, uploads fonts, and leaves a sorted list of shown canvases with their
 * batches updated. The camera and overlay callbacks submit from that list, so they draw what the
 * last update left.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/base/error.h"
#include "engine/base/scoped_value.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/canvas_batch.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/text/font.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace orbis {

CanvasSystem& CanvasSystem::Get() { return Service<CanvasSystem>(); }

CanvasSystem::CanvasSystem() {
  Engine::current().On(FramePhase::Layout).Subscribe([this] { Update(); });
  Graphics& graphics = Graphics::Get();
  graphics.onBeginCamera.Subscribe([this](Camera& camera) { SubmitTo(camera); });
  graphics.onOverlay.Subscribe([this] { SubmitOverlays(); });
}

void CanvasSystem::QueueRebuild(Graphic& graphic) { m_Dirty.emplace_back(graphic); }

void CanvasSystem::Update() {
  // A callback that calls in again stops here, or it would swap and clear m_Rebuilding while that
  // is being walked.
  if (m_Updating) return;
  const ScopedValue updating(m_Updating, true);
  for (Canvas* canvas : m_Canvases) {
    if (canvas->isActiveAndEnabled()) canvas->FitToScreen();
  }
  // After the canvases have their sizes and before the meshes, so that graphics queued by a layout
  // are rebuilt in the same update.
  m_Layouts.RebuildQueued();

  // A font texture that starts anew spoils meshes already made from it, so they are made again
  // until no font does so and the queue is empty. Attempts are limited, and what is still queued
  // after the last waits for the next update.
  for (int attempt = 0; attempt < GlyphCache::kAttempts; ++attempt) {
    RebuildMeshes();
    if (!UploadFonts() && m_Dirty.empty()) break;
  }
  SortShownCanvases();
  for (const Ref<Canvas>& canvas : m_Shown) canvas->batch().Update();
}

void CanvasSystem::RebuildMeshes() {
  onRebuild.Invoke();
  // Graphics queued during a rebuild gather in m_Dirty for the next pass, and the list being
  // walked does not grow.
  m_Rebuilding.swap(m_Dirty);
  for (const Ref<Graphic>& graphic : m_Rebuilding) {
    if (graphic) Guarded([&] { graphic->RebuildMesh(); });
  }
  m_Rebuilding.clear();
}

bool CanvasSystem::UploadFonts() {
  bool startedAnew = false;
  for (Font* font : m_Fonts) {
    if (!font->Upload()) continue;
    startedAnew = true;
    for (Canvas* canvas : m_Canvases) {
      // The search goes down from the roots, so starting at nested canvases too would visit their
      // graphics twice.
      if (!canvas->isRootCanvas()) continue;
      for (Graphic* graphic : canvas->object().GetComponentsInChildren<Graphic>()) {
        if (graphic->mainTexture() == font->texture()) graphic->OnTextureRebuilt();
      }
    }
  }
  return startedAnew;
}

void CanvasSystem::SortShownCanvases() {
  m_Shown.clear();
  for (Canvas* canvas : m_Canvases) {
    // A nested canvas that does not override sorting is left out, as the one above draws its
    // graphics.
    if (canvas->isShown() && &canvas->sortingCanvas() == canvas) m_Shown.emplace_back(canvas);
  }
  std::sort(m_Shown.begin(), m_Shown.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
    // The render order only breaks ties: (0, 7) comes before (1, 3), and that before (1, 5).
    return std::pair(a->sortingOrder(), a->renderOrder()) < std::pair(b->sortingOrder(), b->renderOrder());
  });
}

void CanvasSystem::SubmitTo(Camera& camera) {
  for (const Ref<Canvas>& canvas : m_Shown) {
    if (!canvas) continue;
    const RenderMode mode = canvas->renderMode();
    if (mode == RenderMode::WorldSpace || (mode == RenderMode::ScreenSpaceCamera && canvas->worldCamera() == &camera)) {
      const std::span<const DrawItem> draws = canvas->batch().Draws();
      if (!draws.empty()) Graphics::Get().SubmitOrdered(draws, canvas->transform().position());
    }
  }
}

void CanvasSystem::SubmitOverlays() {
  for (const Ref<Canvas>& canvas : m_Shown) {
    if (!canvas || canvas->renderMode() != RenderMode::ScreenSpaceOverlay) continue;
    for (const DrawItem& draw : canvas->batch().Draws()) Graphics::Get().SubmitOverlay(draw);
  }
}

}  // namespace orbis
