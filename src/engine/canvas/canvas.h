#pragma once

#include <memory>

#include "engine/canvas/ui_behaviour.h"
#include "engine/render/camera.h"

namespace orbis {

class CanvasBatch;
class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// Draws the graphics below it in hierarchy order. On the screen, its rectangle is kept the size of the screen. A
/// canvas inside another takes its mode, camera and scale from the outermost, and is drawn as part of the one above
/// unless it overrides sorting. A disabled canvas hides all that is below it.
class Canvas : public UIBehaviour {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  Canvas();
  ~Canvas() override;

  /// The nearest one on the transform or above it, or null.
  static Canvas* Above(Transform* transform);
  /// Has the canvas that draws at this place look at its hierarchy again.
  static void MarkOrderDirty(Transform& place);
  /// The same, and for every canvas below the place too.
  static void MarkTreeDirty(Transform& place);
  /// Does now what waits for the end of the frame: layouts and meshes.
  static void ForceUpdateCanvases();

  bool isRootCanvas() const { return !parentCanvas(); }
  Canvas& rootCanvas();
  /// The canvas that draws this one's graphics: the nearest that is a root or overrides sorting.
  Canvas& sortingCanvas();
  /// Whether it and every canvas above it are active and enabled.
  bool isShown() const;

  /// A screen canvas without a camera is an overlay.
  RenderMode renderMode();
  void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
  const Ref<Camera>& worldCamera() { return rootCanvas().m_WorldCamera; }
  void SetWorldCamera(Ref<Camera> camera) { m_WorldCamera = std::move(camera); }
  /// What maps pointers onto it: null for an overlay, and the main camera for a world canvas without its own.
  Camera* eventCamera();

  bool overrideSorting() const { return m_OverrideSorting; }
  void SetOverrideSorting(bool overrides);
  /// Higher is drawn later.
  int sortingOrder() { return sortingCanvas().m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }
  /// Among canvases of one sorting order, the higher is drawn later.
  int renderOrder() { return sortingCanvas().id(); }

  /// Pixels in a unit. In world space it only says how finely text is drawn.
  float scaleFactor() { return rootCanvas().m_ScaleFactor; }
  void SetScaleFactor(float factor);
  /// A sprite with this many pixels per unit shows one pixel in each unit of the canvas.
  float referencePixelsPerUnit() { return rootCanvas().m_ReferencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float pixels);
  /// Whether graphics snap to whole pixels; never in world space.
  bool pixelPerfect();
  void SetPixelPerfect(bool snaps);

  /// What the sorting canvas draws, from back to front. It holds until the hierarchy next changes.
  const std::vector<Graphic*>& graphics();
  CanvasBatch& batch() { return *m_Batch; }
  /// Gives a root canvas its scale, size and place for the screen as it is now.
  void FitToScreen();

  /// How far ahead of its camera a screen canvas stands.
  float planeDistance = 100;

 private:
  struct Placement {
    Vector3 position;
    Quaternion rotation;
    float scale = 0;
    uint32_t worldVersion = 0;

    bool operator==(const Placement&) const = default;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;

  Canvas* parentCanvas() const { return Above(transform().parent()); }
  void Place(Placement placement);
  void RebuildGraphics();

  RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> m_WorldCamera;
  bool m_OverrideSorting = false;
  int m_SortingOrder = 0;
  float m_ScaleFactor = 1;
  float m_ReferencePixelsPerUnit = 100;
  bool m_PixelPerfect = false;

  std::unique_ptr<CanvasBatch> m_Batch;
  Placement m_Placement;
};

}  // namespace orbis
