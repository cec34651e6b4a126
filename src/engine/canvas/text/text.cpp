/*
 * Holds a text and its settings, and converts between the units of its rectangle and the pixels in
 * which the generator works. A changed setting drops the cached measures and marks layout and
 * vertices dirty. Preferred sizes come from a shared generator, while the mesh and the caret
 * queries fill the text's own one through `Generate`.
 */
#include "engine/canvas/text/text.h"

#include "engine/canvas/canvas.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

/// All texts measure with one generator, which leaves their own as their meshes were built.
struct LayoutGenerator : TextGenerator {};

}  // namespace

// Each setting is given twice: as a stored field, and as a property whose setter reshapes the
// text. The last three properties are computed and have no setter.
void Text::Describe(TypeBuilder<Text>& type) {
  type.Stored("text", &Text::m_Text)
      .Stored("font", &Text::m_Font)
      .Stored("fontSize", &Text::m_FontSize)
      .Stored("fontStyle", &Text::m_FontStyle)
      .Stored("lineSpacing", &Text::m_LineSpacing)
      .Stored("supportRichText", &Text::m_SupportRichText)
      .Stored("alignment", &Text::m_Alignment)
      .Stored("horizontalOverflow", &Text::m_HorizontalOverflow)
      .Stored("verticalOverflow", &Text::m_VerticalOverflow)
      .Property("text", &Text::text, &Text::SetText)
      .Property("font", &Text::font, &Text::SetFont)
      .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
      .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
      .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
      .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
      .Property("alignment", &Text::alignment, &Text::SetAlignment)
      .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
      .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
      .Property("pixelsPerUnit", &Text::pixelsPerUnit)
      .Property("preferredWidth", &Text::preferredWidth)
      .Property("preferredHeight", &Text::preferredHeight);
}

void Text::SetFont(Ref<Font> font) {
  if (!Change(m_Font, std::move(font))) return;
  Reshape();
  // The font also supplies `mainTexture`, so the material changes with it.
  SetMaterialDirty();
}

void Text::Reshape() {
  // The conditions fall back to -1, which differs from any positive scale, so the next request
  // measures again.
  m_Width = m_Height = {};
  SetLayoutDirty();
  SetVerticesDirty();
}

float Text::pixelsPerUnit() const {
  Canvas* above = canvas();
  return above ? above->scaleFactor() : 1;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  // Without a font, a size of 0 stays 0.
  return {.fontSize = m_FontSize <= 0 && m_Font ? m_Font->fontSize : m_FontSize,
          .fontStyle = m_FontStyle,
          .color = color(),
          .lineSpacing = m_LineSpacing,
          .richText = m_SupportRichText,
          .alignment = m_Alignment,
          .horizontalOverflow = m_HorizontalOverflow,
          .verticalOverflow = m_VerticalOverflow,
          .extents = extents,
          .pivot = rectTransform().pivot(),
          .scaleFactor = pixelsPerUnit()};
}

float Text::MeasureWidth(std::string_view text) const {
  return m_Font ? Service<LayoutGenerator>().GetPreferredWidth(text, m_Font->glyphs(), GetGenerationSettings({})) : 0;
}

float Text::preferredWidth() {
  const float scale = pixelsPerUnit();
  // Measured anew for each scale, because glyph sizes are rounded to whole pixels: size 14 at
  // scale 1.1 is set at 15 pixels, not 15.4.
  if (Change(m_Width.conditions, {scale, 0})) m_Width.value = MeasureWidth(layoutText()) / scale;
  return m_Width.value;
}

float Text::preferredHeight() {
  const TextGenerationSettings settings = GetGenerationSettings(rectTransform().rect().size());
  // The height depends on the rectangle's width through wrapping, but not on its height, so only
  // `x` is compared.
  if (m_Font && Change(m_Height.conditions, {settings.scaleFactor, settings.extents.x})) {
    const float pixels = Service<LayoutGenerator>().GetPreferredHeight(layoutText(), m_Font->glyphs(), settings);
    m_Height.value = pixels / settings.scaleFactor;
  }
  return m_Height.value;
}

const TextGenerator& Text::Generate() {
  // Without a font the generator keeps its last state, which has at least one line for the caret
  // queries.
  if (m_Font)
    m_Generator.Populate(layoutText(), m_Font->glyphs(), GetGenerationSettings(rectTransform().rect().size()));
  return m_Generator;
}

Rect Text::CaretRect(int index) {
  // The text is set again on each call, so the caret fits the current settings even before the
  // mesh is rebuilt.
  const Rect caret = Generate().CaretRect(index);
  return Rect::FromMinMax(caret.min() / pixelsPerUnit(), caret.max() / pixelsPerUnit());
}

int Text::CaretIndexAt(Vector2 point) { return Generate().CaretIndexAt(point * pixelsPerUnit()); }

Vector2 Text::RoundingOffset() const {
  const Rect& rect = rectTransform().rect();
  // The generator puts lines at rounded distances from this point of the rectangle, so moving this
  // one point onto a pixel aligns them together.
  const Vector2 reference = rect.min() + rect.size() * AnchorPivot(m_Alignment);
  return PixelAdjustPoint(reference) - reference;
}

void Text::OnPopulateMesh(MeshBuilder& mesh) {
  if (!m_Font) return;
  const std::span<const UIVertex> vertices = Generate().vertices();
  // The strict comparison leaves out the last quad, which only marks the place after the text:
  // three characters give 16 vertices, of which 12 are drawn.
  for (size_t first = 0; first + 4 < vertices.size(); first += 4) mesh.AddQuad(vertices.subspan(first).first<4>());

  const float unitsPerPixel = 1 / pixelsPerUnit();
  const Vector3 offset(RoundingOffset(), 0);
  for (UIVertex& vertex : mesh.vertices) vertex.position = vertex.position * unitsPerPixel + offset;
}

}  // namespace orbis
