#pragma once

#include "engine/render/texture.h"

namespace orbis {

/// A rectangle of a texture. Borders and padding are in pixels, and every `Vector4` is left, bottom, right, top.
class Sprite : public Asset {
 public:
  static void Describe(TypeBuilder<Sprite>& type);
  /// `pivot` runs from 0 to 1 across the rectangle.
  static Ref<Sprite> Create(Ref<Texture> texture, Rect rect, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = 100,
                            Vector4 border = {});

  const Ref<Texture>& texture() const { return m_Texture; }
  /// The pixels that are drawn.
  Rect textureRect() const;
  /// `textureRect` with the padding around it.
  Rect rect() const;
  /// In pixels from the lower left corner of `rect`.
  Vector2 pivot() const { return m_Pivot * rect().size(); }
  float pixelsPerUnit() const { return m_PixelsPerUnit; }
  Vector4 border() const { return m_Border; }
  bool hasBorder() const { return m_Border != Vector4(); }
  /// The clear margin that was trimmed off when the sprite went into its atlas.
  Vector4 padding() const { return m_Padding; }
  void SetPadding(Vector4 padding) { m_Padding = padding; }
  /// Whether it shares its texture, and so cannot be repeated by wrapping.
  bool packed() const;

  Vector4 outerUV() const;
  /// The centre that the borders leave.
  Vector4 innerUV() const;

  /// The texture coordinates of the sprite's own mesh: its outline if it has one, or else its four corners.
  std::vector<Vector2> uv() const;
  /// The same points in units from the pivot.
  std::vector<Vector2> vertices() const;
  std::vector<int> triangles() const;
  /// `uv` and `triangles` into lists whose memory is used again.
  void CopyMesh(std::vector<Vector2>& uv, std::vector<uint32_t>& triangles) const;
  /// Gives it an outline, in pixels from the lower left corner of `rect`.
  void OverrideGeometry(std::vector<Vector2> points, std::vector<int> triangles);

 private:
  void Check() const;
  Vector2 textureSize() const;
  std::vector<Vector2> Outline() const;
  void CopyOutline(std::vector<Vector2>& points) const;
  Vector2 ToUV(Vector2 pixel) const;

  Ref<Texture> m_Texture;
  /// Empty for the whole texture.
  Rect m_Rect;
  Vector2 m_Pivot{0.5f};
  float m_PixelsPerUnit = 100;
  Vector4 m_Border;
  Vector4 m_Padding;
  std::vector<Vector2> m_Points;
  std::vector<int> m_Triangles;
};

}  // namespace orbis
