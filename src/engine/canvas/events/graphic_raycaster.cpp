/*
 * Finds the graphics under a screen point across the canvases, frontmost first. RaycastAll drops
 * the canvases that cannot show anything at the point, sorts the rest with Frontness, and walks
 * each one's graphics from last to first. A graphic that passes its own hit test still needs a
 * tester above it, which TesterOf looks up, or it is left out of the result.
 */
#include "engine/canvas/events/graphic_raycaster.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/graphic.h"

namespace orbis {
namespace {

/// The outermost tester above the graphic; null if there is none or any is disabled.
GraphicRaycaster* TesterOf(const Graphic& graphic) {
  // The walk goes on to the root even after a tester is found, because a disabled one higher up
  // still shuts the graphic out.
  GraphicRaycaster* outermost = nullptr;
  for (const Transform* at = &graphic.transform(); at; at = at->parent()) {
    auto* tester = at->object().GetComponent<GraphicRaycaster>();
    if (!tester) continue;
    if (!tester->enabled()) return nullptr;
    outermost = tester;
  }
  return outermost;
}

/// The greater is drawn over the lesser.
std::tuple<float, int, float, int> Frontness(Canvas& canvas) {
  const Camera* camera = canvas.eventCamera();
  // Tuples compare from the first member on, so a canvas without an event camera comes before
  // those whose camera has a finite depth.
  if (!camera) return {kInfinity, canvas.sortingOrder(), 0, canvas.renderOrder()};
  const float distance = camera->WorldToViewportPoint(canvas.transform().position()).z;
  // The distance is negated so that nearer is greater: 5 units away gives -5, which beats -10. NaN
  // is replaced because std::sort needs a consistent order, and NaN compares false with
  // everything.
  return {camera->depth, canvas.sortingOrder(), std::isnan(distance) ? 0 : -distance, canvas.renderOrder()};
}

bool ShowsAt(Canvas& canvas, Vector2 point) {
  // A canvas that sorts as part of another is passed over; only the lists of sorting canvases are
  // walked.
  if (!canvas.isShown() || &canvas.sortingCanvas() != &canvas) return false;
  if (canvas.renderMode() == RenderMode::ScreenSpaceOverlay) return true;
  const Camera* camera = canvas.eventCamera();
  return camera && camera->pixelRect().Contains(point);
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 point) {
  std::vector<Canvas*> canvases = CanvasSystem::Get().canvases();
  // This list is local, so erasing and sorting leave the canvas system's own order alone.
  std::erase_if(canvases, [&](Canvas* canvas) { return !ShowsAt(*canvas, point); });
  std::sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return Frontness(*a) > Frontness(*b); });

  std::vector<RaycastResult> hits;
  for (Canvas* canvas : canvases) {
    Camera* const camera = canvas->eventCamera();
    const std::vector<Graphic*>& graphics = canvas->graphics();
    for (auto front = graphics.rbegin(); front != graphics.rend(); ++front) {
      Graphic& graphic = **front;
      if (!graphic.raycastTarget || !graphic.Raycast(point, camera)) continue;
      // A graphic without a usable tester is skipped, not treated as a blocker, so those behind it
      // can still be hit.
      if (GraphicRaycaster* tester = TesterOf(graphic)) hits.push_back({graphic.object(), tester, camera});
    }
  }
  return hits;
}

// The first tester brings the event system into being.
void GraphicRaycaster::Awake() { EventSystem::current(); }

}  // namespace orbis
