#pragma once

#include "engine/canvas/drawing/canvas_renderer.h"
#include "engine/canvas/ui_behaviour.h"
#include "engine/reflect/event.h"
#include "engine/render/material.h"

namespace orbis {

/// Something that a canvas draws; by itself, a rectangle of one colour. Its mesh is rebuilt only when marked dirty,
/// once at the end of the frame. An object has one graphic at most.
class Graphic : public UIBehaviour {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color color() const { return m_Color; }
  void SetColor(Color color) { ChangeLook(m_Color, color); }
  /// A second colour that the finished mesh is multiplied by, for transitions: changing it rebuilds nothing.
  Color tint() const { return m_Renderer.tint; }
  void SetTint(Color tint);
  /// Null for the default, which lets images and texts share draws.
  const Ref<Material>& material() const { return m_Material; }
  void SetMaterial(Ref<Material> material);
  /// Whether masks above it apply.
  bool maskable() const { return m_Maskable; }
  void SetMaskable(bool maskable);
  virtual Ref<Texture> mainTexture() const { return {}; }
  /// Whether the main texture is a font's.
  virtual bool drawsGlyphs() const { return false; }
  /// The stencil test for a graphic below `depth` masks.
  virtual std::optional<StencilState> GetStencil(int depth) const;

  /// The nearest one, or null.
  Canvas* canvas() const;
  /// Its place in its canvas's `graphics`; -1 when it is not drawn.
  int depth();
  /// Whether a pointer at that point hits it: inside its shape and every mask above, with no group letting it through.
  /// `raycastTarget` is the caller's to check.
  bool Raycast(Vector2 screenPoint, const Camera* eventCamera);
  /// Narrows the hit test down within the rectangle.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera);

  /// The nearest whole pixel on a pixel-perfect canvas, or else the point itself; in local space.
  Vector2 PixelAdjustPoint(Vector2 point) const;
  Rect GetPixelAdjustedRect() const;

  virtual void SetVerticesDirty() { QueueRebuild(); }
  void SetMaterialDirty();
  void SetAllDirty();
  /// As last rebuilt, with the effects applied.
  const MeshBuilder& mesh() const { return m_Renderer.mesh; }

  // For the canvas.
  CanvasRenderer& canvasRenderer() { return m_Renderer; }
  void RebuildMesh();
  /// It is below another canvas, or the canvas has another scale.
  void OnCanvasChanged();
  /// What it drew from has moved within the main texture.
  void OnTextureRebuilt();

  bool raycastTarget = true;
  Event<> onMaterialDirty;

 protected:
  /// Fills an empty mesh.
  virtual void OnPopulateMesh(MeshBuilder& mesh);

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnRectTransformDimensionsChange() override { QueueRebuild(); }
  void OnMoved() override;

  template <class T>
  void ChangeLook(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value))) SetVerticesDirty();
  }

 private:
  void QueueRebuild();
  void QueuePlacement();
  void MarkOrderDirty();

  Color m_Color = kWhite;
  Ref<Material> m_Material;
  bool m_Maskable = true;

  CanvasRenderer m_Renderer;
  bool m_RebuildQueued = false;
  bool m_SnapsToPixels = false;
};

}  // namespace orbis
