/*
 * Describes a piece of a texture as a small mesh, with its outline, texture coordinates and
 * triangles. Outline points are pixels counted from the lower corner of rect(), which is the drawn
 * textureRect() widened by the padding. CopyOutline supplies them, either the sprite's own points
 * or a quad, and uv(), vertices() and CopyMesh convert them in the same order, so one triangle
 * list fits each result. Geometry is checked when a sprite is created, read or overridden.
 */
#include "engine/render/sprite.h"

#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

// Matches the corner order of the quad in CopyOutline: lower left, upper left, upper right, lower
// right.
const std::vector<int> kQuadTriangles{0, 1, 2, 2, 3, 0};

void CheckOutline(const std::vector<Vector2>& points, const std::vector<int>& triangles) {
  const auto isPoint = [&points](int index) { return index >= 0 && index < std::ssize(points); };
  // Points and triangles must be both empty, which means the quad, or both present. Four indices
  // fail, as does index 4 with four points.
  if (triangles.size() % 3 != 0 || triangles.empty() != points.empty() ||
      !std::all_of(triangles.begin(), triangles.end(), isPoint)) {
    throw Error("a sprite's triangles must each name three of its points");
  }
}

}  // namespace

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  const Ref<Sprite> sprite = CreateAsset<Sprite>();
  if (texture) sprite->SetName(texture->name());
  sprite->m_Texture = std::move(texture);
  sprite->m_Rect = rect;
  sprite->m_Pivot = pivot;
  sprite->m_PixelsPerUnit = pixelsPerUnit;
  sprite->m_Border = border;
  // Comes last because it reads the members set above; it throws before the sprite is handed out.
  sprite->Check();
  return sprite;
}

void Sprite::Check() const {
  // Written as a negation so that NaN is refused too.
  if (!(m_PixelsPerUnit > 0)) throw Error("a sprite's pixelsPerUnit must be above 0");
  CheckOutline(m_Points, m_Triangles);
}

Vector2 Sprite::textureSize() const {
  // Without a texture the size is 1 by 1, so the divisions that make texture coordinates stay
  // defined.
  return m_Texture ? Vector2(m_Texture->width(), m_Texture->height()) : Vector2(1);
}

// A rectangle left at its default stands for the whole texture.
Rect Sprite::textureRect() const { return m_Rect == Rect() ? Rect::FromMinMax({}, textureSize()) : m_Rect; }

Rect Sprite::rect() const {
  const Rect drawn = textureRect();
  // The padding holds left, bottom, right and top. Drawn from (10, 20) to (30, 60) with padding
  // (2, 3, 4, 5), the result runs from (8, 17) to (34, 65).
  return Rect::FromMinMax(drawn.min() - Vector2(m_Padding), drawn.max() + Vector2(m_Padding.z, m_Padding.w));
}

bool Sprite::packed() const { return textureRect() != Rect::FromMinMax({}, textureSize()); }

Vector4 Sprite::outerUV() const { return {textureRect().min() / textureSize(), textureRect().max() / textureSize()}; }

// The border is measured inwards from the padded rectangle: with a width of 64 and 8 on either
// side, the inner part runs from pixel 8 to 56.
Vector4 Sprite::innerUV() const { return {ToUV(m_Border), ToUV(rect().size() - Vector2(m_Border.z, m_Border.w))}; }

Vector2 Sprite::ToUV(Vector2 pixel) const { return (rect().min() + pixel) / textureSize(); }

void Sprite::CopyOutline(std::vector<Vector2>& points) const {
  // The quad starts at the padding, so that adding rect().min() in ToUV leads back to the corner
  // of textureRect().
  const Vector2 min(m_Padding);
  const Vector2 max = min + textureRect().size();
  points = m_Points;
  if (points.empty()) points = {min, {min.x, max.y}, max, {max.x, min.y}};
}

std::vector<Vector2> Sprite::Outline() const {
  std::vector<Vector2> points;
  CopyOutline(points);
  return points;
}

void Sprite::CopyMesh(std::vector<Vector2>& uv, std::vector<uint32_t>& triangles) const {
  // Uses the caller's vector for the pixel points first and then converts them in place, which
  // needs no second list.
  CopyOutline(uv);
  for (Vector2& point : uv) point = ToUV(point);
  const std::vector<int>& own = m_Points.empty() ? kQuadTriangles : m_Triangles;
  triangles.assign(own.begin(), own.end());
}

std::vector<Vector2> Sprite::uv() const {
  std::vector<Vector2> points = Outline();
  for (Vector2& point : points) point = ToUV(point);
  return points;
}

std::vector<Vector2> Sprite::vertices() const {
  std::vector<Vector2> points = Outline();
  // At 100 pixels per unit, a point 50 pixels to the right of the pivot lands at x = 0.5. Check
  // has ruled out a division by zero.
  for (Vector2& point : points) point = (point - pivot()) / m_PixelsPerUnit;
  return points;
}

std::vector<int> Sprite::triangles() const { return m_Points.empty() ? kQuadTriangles : m_Triangles; }

void Sprite::OverrideGeometry(std::vector<Vector2> points, std::vector<int> triangles) {
  // Checked before anything is assigned, so a refused outline leaves the sprite as it was. Two
  // empty lists bring back the quad.
  CheckOutline(points, triangles);
  m_Points = std::move(points);
  m_Triangles = std::move(triangles);
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  // Stored "rect" is the raw m_Rect, possibly still the default, while the property "rect" gives
  // the padded rectangle in pixels. Check runs after reading because stored data does not pass
  // through Create.
  type.Stored("texture", &Sprite::m_Texture)
      .Stored("rect", &Sprite::m_Rect)
      .Stored("pivot", &Sprite::m_Pivot)
      .Stored("pixelsPerUnit", &Sprite::m_PixelsPerUnit)
      .Stored("border", &Sprite::m_Border)
      .Stored("padding", &Sprite::m_Padding)
      .Stored("points", &Sprite::m_Points)
      .Stored("triangles", &Sprite::m_Triangles)
      .AfterRead(&Sprite::Check)
      .Static("Create", &Sprite::Create)
      .Defaults(Vector2(0.5f), 100.0f, Vector4())
      .Property("texture", &Sprite::texture)
      .Property("rect", &Sprite::rect)
      .Property("textureRect", &Sprite::textureRect)
      .Property("pivot", &Sprite::pivot)
      .Property("pixelsPerUnit", &Sprite::pixelsPerUnit)
      .Property("border", &Sprite::border)
      .Property("packed", &Sprite::packed);
}

}  // namespace orbis
