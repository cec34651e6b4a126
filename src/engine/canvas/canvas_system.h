#pragma once

#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/reflect/event.h"

namespace orbis {

class Font;
class Graphic;

/// Brings the interface up to date once a frame, after the late updates, and hands it to the cameras. It only ever
/// visits what has been marked dirty.
class CanvasSystem {
 public:
  /// Totals since the engine started.
  struct Statistics {
    int64_t meshesRebuilt = 0;
    /// Graphics that were moved, tinted or clipped anew.
    int64_t meshesPlaced = 0;
    /// Times that a canvas put all its graphics together again.
    int64_t batchings = 0;
  };

  static CanvasSystem& Get();

  CanvasSystem();

  /// Does nothing when called from inside itself.
  void Update();

  /// Those that have woken, enabled or not.
  const std::vector<Canvas*>& canvases() const { return m_Canvases; }
  void Add(Canvas& canvas) { m_Canvases.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(m_Canvases, &canvas); }
  void Add(Font& font) { m_Fonts.push_back(&font); }
  void Remove(Font& font) { std::erase(m_Fonts, &font); }
  void QueueRebuild(Graphic& graphic);
  LayoutRebuilder& layouts() { return m_Layouts; }

  /// The moment for others than graphics to make their meshes of text; it comes again if a font's texture starts anew.
  Event<> onRebuild;
  Statistics statistics;

 private:
  void RebuildMeshes();
  bool UploadFonts();
  void SortShownCanvases();
  void SubmitTo(Camera& camera);
  void SubmitOverlays();

  std::vector<Canvas*> m_Canvases;
  /// The sorting canvases as of the last update, from back to front.
  std::vector<Ref<Canvas>> m_Shown;
  std::vector<Font*> m_Fonts;
  std::vector<Ref<Graphic>> m_Dirty;
  std::vector<Ref<Graphic>> m_Rebuilding;
  LayoutRebuilder m_Layouts;
  bool m_Updating = false;
};

}  // namespace orbis
