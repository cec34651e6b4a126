#pragma once

#include "engine/canvas/drawing/canvas_renderer.h"
#include "engine/render/draw_item.h"

namespace orbis {

class Graphic;
class Mask;
class Transform;

/// The graphics of one canvas as one mesh with as few sub-meshes as their order allows. The default shader reads a
/// picture and a font at once, so images and texts can alternate within one draw. A graphic that changes is written
/// over its own part of the mesh, and the rest is left alone.
class CanvasBatch {
 public:
  explicit CanvasBatch(Canvas& canvas) : m_Canvas(canvas) {}

  /// Graphics came, went or changed places, or a group or mask changed.
  void MarkOrderDirty();
  /// A material or a texture changed.
  void MarkBatchesDirty() { m_BatchesDirty = true; }
  /// A graphic has moved or has a new mesh.
  void MarkChanged(Graphic& graphic);

  /// From back to front.
  const std::vector<Graphic*>& graphics();
  bool Holds(Graphic& graphic);
  void Update();
  /// As of the last update, at the canvas's present place.
  std::span<const DrawItem> Draws();

 private:
  /// A graphic's turn to be drawn. One with a mask has a second, after its children, to wipe the stencil.
  struct Step {
    Graphic* graphic;
    const Mask* mask = nullptr;
    bool wipes = false;
  };

  /// What neighbours must agree on to share a draw; a texture that is not set agrees with any.
  struct Batch {
    Ref<Material> material;
    Ref<Texture> picture;
    Ref<Texture> font;
    std::optional<StencilState> stencil;
    bool colorWrite = true;
    /// Nothing joins a mask's draw, since it is made twice.
    bool closed = false;
    int subMesh = 0;

    bool Absorb(const Batch& next);
  };

  void Collect(Transform& place, DrawContext context);
  void Add(Graphic& graphic, DrawContext context, const Mask* mask);
  Matrix4 ToCanvas(const Transform& place) const;
  bool Place(Graphic& graphic);
  void PatchChanged();
  void Rebatch();
  void AddToBatches(const Step& step, MeshData& data, size_t& subMeshCount);
  void MakeDraws();

  Canvas& m_Canvas;
  // Every graphic marks the order dirty as it leaves, so these are never followed to one that is gone.
  std::vector<Graphic*> m_Graphics;
  std::vector<Step> m_Steps;
  std::vector<Graphic*> m_Changed;
  bool m_OrderDirty = true;
  bool m_BatchesDirty = true;

  Ref<Mesh> m_Mesh;
  std::vector<Batch> m_Batches;
  std::vector<PropertyBlock> m_Fonts;
  std::vector<DrawItem> m_Draws;
};

}  // namespace orbis
