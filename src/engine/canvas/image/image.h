/*
 * Adds a sprite and its ways of covering the rectangle to Graphic. Most setters go through
 * ChangeLook, which marks the mesh only when the value differs; the sprite and the type affect
 * more than the mesh and have setters of their own. The drawing settings are kept whatever the
 * type is, and each type reads only those it uses.
 */
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/image/image_mesh.h"
#include "engine/render/sprite.h"

namespace orbis {

/// Shows a sprite, or without one a plain colour: stretched, nine-sliced, tiled or partly filled.
class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& type);

  const Ref<Sprite>& sprite() const { return m_Sprite; }
  void SetSprite(Ref<Sprite> sprite);
  ImageType imageType() const { return m_ImageType; }
  void SetImageType(ImageType type);
  bool preserveAspect() const { return m_PreserveAspect; }
  void SetPreserveAspect(bool preserves) { ChangeLook(m_PreserveAspect, preserves); }
  bool fillCenter() const { return m_FillCenter; }
  void SetFillCenter(bool fills) { ChangeLook(m_FillCenter, fills); }
  FillMethod fillMethod() const { return m_FillMethod; }
  void SetFillMethod(FillMethod method) { ChangeLook(m_FillMethod, method); }
  float fillAmount() const { return m_FillAmount; }
  // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
  void SetFillAmount(float amount) { ChangeLook(m_FillAmount, Clamp01(amount)); }
  bool fillClockwise() const { return m_FillClockwise; }
  void SetFillClockwise(bool clockwise) { ChangeLook(m_FillClockwise, clockwise); }
  int fillOrigin() const { return m_FillOrigin; }
  // Kept as given. The radial fills use its two lowest bits, so 5 acts as 1, while straight fills
  // only ask whether it is 1.
  void SetFillOrigin(int origin) { ChangeLook(m_FillOrigin, origin); }

  /// The sprite's pixels in one unit of the canvas.
  float pixelsPerUnit() const;
  /// Gives the rectangle the sprite's size.
  void SetNativeSize();

  Ref<Texture> mainTexture() const override { return m_Sprite ? m_Sprite->texture() : nullptr; }
  LayoutSize MeasureLayout(Axis axis) override;

 protected:
  void OnPopulateMesh(MeshBuilder& mesh) override;
  // Relies on the pixel snapping chosen by the latest RebuildMesh, so it is meant to be called
  // while the mesh is being filled.
  ImageGeometry Geometry() const;

 private:
  Ref<Sprite> m_Sprite;
  ImageType m_ImageType = ImageType::Simple;
  bool m_PreserveAspect = false;
  bool m_FillCenter = true;
  FillMethod m_FillMethod = FillMethod::Radial360;
  float m_FillAmount = 1;
  bool m_FillClockwise = true;
  int m_FillOrigin = 0;
};

}  // namespace orbis
