/*
 * Chooses how an image is drawn and where it takes pointer hits. A mesh build takes one of three
 * routes: the sprite's own outline, a square or round piece of the sprite, or the base image's
 * mesh. The outline route can also keep points and triangles for the hit test, so hits follow the
 * last build and not the current settings alone. The square and round routes first work out which
 * rectangle of the texture to show.
 */
#include "ui/image/l_image.h"

#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"

namespace orbis {

void LImage::Describe(TypeBuilder<LImage>& type) {
  // The m_ names reach the fields directly, while a write through a property runs the setter and
  // so ChangeLook. m_ShapeAnchorsCalPadding has no property.
  type.Stored("m_UsePolyRaycastTarget", &LImage::m_UsePolyRaycastTarget)
      .Stored("m_UsePolyMesh", &LImage::m_UsePolyMesh)
      .Stored("m_ShapeType", &LImage::m_ShapeType)
      .Stored("m_ShapeAnchors", &LImage::m_ShapeAnchors)
      .Stored("m_ShapeAnchorsOffSet", &LImage::m_ShapeAnchorsOffSet)
      .Stored("m_ShapeAnchorsCalPadding", &LImage::m_ShapeAnchorsCalPadding)
      .Stored("m_ShapeScale", &LImage::m_ShapeScale)
      .Stored("m_CircleShape_Segements", &LImage::m_CircleShape_Segements)
      .Stored("m_CircleShape_FillPercent", &LImage::m_CircleShape_FillPercent)
      .Property("usePolyRaycastTarget", &LImage::usePolyRaycastTarget, &LImage::SetUsePolyRaycastTarget)
      .Property("usePolyMesh", &LImage::usePolyMesh, &LImage::SetUsePolyMesh)
      .Property("shapeType", &LImage::shapeType, &LImage::SetShapeType)
      .Property("shapeAnchorsType", &LImage::shapeAnchorsType, &LImage::SetShapeAnchorsType)
      .Property("shapeAnchorsOffSet", &LImage::shapeAnchorsOffSet, &LImage::SetShapeAnchorsOffSet)
      .Property("shapeScale", &LImage::shapeScale, &LImage::SetShapeScale)
      .Property("circleShape_Segements", &LImage::circleShape_Segements, &LImage::SetCircleSegments)
      .Property("circleShape_FillPercent", &LImage::circleShape_FillPercent, &LImage::SetCircleFillPercent)
      .Method("GetDrawingDimensions", &LImage::GetDrawingDimensions)
      .Method("GetPadding", &LImage::GetPadding);
}

bool LImage::IsInTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
  // Twice the signed area, so multiplying by it makes the test work for either winding. For (0,0),
  // (2,0), (0,2) it is 4, and the point (0.5,0.5) gives 1, 2 and 1 for the three edges: inside.
  const float winding = MathUtility::Cross(b - a, c, a);
  return winding != 0 && MathUtility::Cross(b - a, point, a) * winding >= 0 &&
         MathUtility::Cross(c - b, point, b) * winding >= 0 && MathUtility::Cross(a - c, point, c) * winding >= 0;
}

Vector4 LImage::GetDrawingDimensions(bool shouldPreserveAspect) const {
  // The qualifier is needed: a plain call would find this method instead of the free function.
  return orbis::GetDrawingDimensions(Geometry(), shouldPreserveAspect);
}

bool LImage::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) {
  if (!m_UsePolyMesh || !m_UsePolyRaycastTarget || m_PolyMeshVertices.empty()) {
    return Image::IsRaycastLocationValid(screenPoint, eventCamera);
  }
  const auto point =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera);
  const auto corner = [&](size_t index) { return m_PolyMeshVertices[m_PolyTriangles[index]]; };
  // A screen point that has no local point ends the loop at once and counts as a miss.
  for (size_t first = 0; point && first + 2 < m_PolyTriangles.size(); first += 3) {
    if (IsInTriangle(corner(first), corner(first + 1), corner(first + 2), *point)) return true;
  }
  return false;
}

void LImage::OnPopulateMesh(MeshBuilder& mesh) {
  // Cleared before a route is chosen, so that after any route but the outline the hit test finds
  // no points and falls back to the base class.
  m_PolyMeshVertices.clear();
  const bool isSimple = imageType() == ImageType::Simple;
  if (sprite() && m_UsePolyMesh && (isSimple || imageType() == ImageType::Sliced)) return BuildPolygon(mesh);
  if (!sprite() || !isSimple || m_ShapeType == ShapeType::None) return Image::OnPopulateMesh(mesh);

  const ImageGeometry image = Geometry();
  if (m_ShapeType == ShapeType::Square) return BuildSquareMesh(image, ShapeRegion(image), mesh);
  BuildCircleMesh(image, ShapeRegion(image), m_CircleShape_Segements, m_CircleShape_FillPercent, mesh);
}

void LImage::BuildPolygon(MeshBuilder& mesh) {
  // One for all images, so that a build allocates nothing.
  SpritePolygon& polygon = Service<SpritePolygon>();
  sprite()->CopyMesh(polygon.uvs, polygon.triangles);
  // Copied before the slicing below cuts the shared list. Cutting only appends points, so these
  // indices still name the right vertices afterwards.
  if (m_UsePolyRaycastTarget) m_PolyTriangles = polygon.triangles;

  if (imageType() == ImageType::Sliced) {
    BuildSlicedPolygon(Geometry(), polygon, fillCenter(), mesh);
  } else {
    BuildSimplePolygon(Geometry(), polygon, preserveAspect(), mesh);
  }
  if (!m_UsePolyRaycastTarget) return;
  for (const UIVertex& vertex : mesh.vertices) m_PolyMeshVertices.emplace_back(vertex.position);
}

Vector4 LImage::ShapeRegion(const ImageGeometry& image) const {
  const Ref<Texture> texture = mainTexture();
  const float aspect = texture ? static_cast<float>(texture->width()) / static_cast<float>(texture->height()) : 1;
  // The order matters: cut towards a square, then scale, then offset, which counts in sizes of the
  // scaled piece. From a whole square texture, centred at scale 0.5, each side runs from 0.25 to
  // 0.75, and an offset of 0.5 across moves the piece by 0.25.
  Vector4 region = SetShapeAnchors(image.outerUv, m_ShapeAnchors, aspect);
  region = SetShapeAnchorsOffset(orbis::SetShapeScale(region, m_ShapeAnchors, m_ShapeScale), m_ShapeAnchorsOffSet);
  return m_ShapeAnchorsCalPadding ? IncludePaddingUV(region, m_ShapeAnchors, image) : region;
}

}  // namespace orbis
