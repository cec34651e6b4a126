#pragma once

#include "engine/canvas/image/image.h"
#include "ui/image/polygon_mesh.h"
#include "ui/image/shape_mesh.h"

namespace orbis {

/// The image of the panels. It draws its sprite's own outline, which can take pointer hits too; or, with that switched
/// off, a square or round piece of the sprite.
class LImage : public Image {
 public:
  static void Describe(TypeBuilder<LImage>& type);
  /// Edges count as inside; a triangle without area holds no point.
  static bool IsInTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 point);

  bool usePolyRaycastTarget() const { return m_UsePolyRaycastTarget; }
  void SetUsePolyRaycastTarget(bool uses) { ChangeLook(m_UsePolyRaycastTarget, uses); }
  bool usePolyMesh() const { return m_UsePolyMesh; }
  void SetUsePolyMesh(bool uses) { ChangeLook(m_UsePolyMesh, uses); }
  /// Only for a simple image without the polygon mesh.
  ShapeType shapeType() const { return m_ShapeType; }
  void SetShapeType(ShapeType shape) { ChangeLook(m_ShapeType, shape); }
  ShapeAnchors shapeAnchorsType() const { return m_ShapeAnchors; }
  void SetShapeAnchorsType(ShapeAnchors anchors) { ChangeLook(m_ShapeAnchors, anchors); }
  /// In sizes of the piece that is shown.
  Vector2 shapeAnchorsOffSet() const { return m_ShapeAnchorsOffSet; }
  void SetShapeAnchorsOffSet(Vector2 offset) { ChangeLook(m_ShapeAnchorsOffSet, offset); }
  /// Below 1 it shows a smaller piece, magnified.
  float shapeScale() const { return m_ShapeScale; }
  void SetShapeScale(float scale) { ChangeLook(m_ShapeScale, scale); }
  int circleShape_Segements() const { return m_CircleShape_Segements; }
  void SetCircleSegments(int segments) { ChangeLook(m_CircleShape_Segements, segments); }
  float circleShape_FillPercent() const { return m_CircleShape_FillPercent; }
  void SetCircleFillPercent(float share) { ChangeLook(m_CircleShape_FillPercent, share); }

  /// Left, bottom, right, top.
  Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
  Vector4 GetPadding(const Sprite& sprite) const { return sprite.padding(); }

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) override;

 protected:
  void OnPopulateMesh(MeshBuilder& mesh) override;

 private:
  void BuildPolygon(MeshBuilder& mesh);
  Vector4 ShapeRegion(const ImageGeometry& image) const;

  bool m_UsePolyRaycastTarget = false;
  bool m_UsePolyMesh = true;
  ShapeType m_ShapeType = ShapeType::None;
  ShapeAnchors m_ShapeAnchors = ShapeAnchors::Center;
  Vector2 m_ShapeAnchorsOffSet;
  bool m_ShapeAnchorsCalPadding = false;
  float m_ShapeScale = 1;
  int m_CircleShape_Segements = 25;
  float m_CircleShape_FillPercent = 1;

  /// For the hit test, as of the last build: the polygon's points in local space, and the sprite's own triangles.
  std::vector<Vector2> m_PolyMeshVertices;
  MathUtility::Triangles m_PolyTriangles;
};

}  // namespace orbis
