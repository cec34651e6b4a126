/*
 * Adds one coloured quad beneath a text's mesh, textured from a glyph of the text's own font.
 * Waking finds the text and takes over its colour, and the mesh pass measures the existing
 * vertices to place the line.
 */
#include "ui/text/underline.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void Underline::Describe(TypeBuilder<Underline>& type) {
  type.Field("UnderlineColor", &Underline::UnderlineColor)
      .Field("LineOffset", &Underline::LineOffset)
      .Field("LineThickness", &Underline::LineThickness);
}

void Underline::Awake() {
  m_Text = object().GetComponent<Text>();
  if (!m_Text || !m_Text->font()) {
    Console::Warning("Text.font is null");
    return Destroy(this);
  }
  m_Text->onMaterialDirty.Subscribe(*this, [this] { RequestBrush(); });
  RequestBrush();
  // A colour that was set before waking is overwritten here.
  UnderlineColor = m_Text->color();
}

std::optional<Glyph> Underline::RequestBrush() const {
  if (!m_Text || !m_Text->font() || !m_Text->font()->HasCharacter(U'*')) return std::nullopt;
  return m_Text->font()->GetGlyph(U'*', m_Text->fontSize(), m_Text->fontStyle());
}

void Underline::ModifyMesh(MeshBuilder& mesh) {
  if (!isActiveAndEnabled() || mesh.vertices.size() < 4) return;
  // Vertices come in fours, clockwise from the upper left, so index 3 is the first quad's lower
  // left corner and the last but one is the last quad's lower right.
  const Vector2 start = mesh.vertices[3].position;
  const Vector2 end = mesh.vertices[mesh.vertices.size() - 2].position;
  // Corners at heights 10 and 14 with an offset of 1 put the top at 11, and a thickness of 2 puts
  // the bottom at 9.
  const float top = (start.y + end.y) / 2 - LineOffset;

  const std::optional<Glyph> brush = RequestBrush();
  if (!brush) Console::Warning("GetCharacterInfo failed");
  const Vector2 uv = brush ? brush->uv.center() : Vector2();
  const Color32 color = Color32::From(UnderlineColor);
  mesh.AddQuad(UIQuad{{{{start.x, top, 0}, color, uv},
                       {{end.x, top, 0}, color, uv},
                       {{end.x, top - LineThickness, 0}, color, uv},
                       {{start.x, top - LineThickness, 0}, color, uv}}});
}

}  // namespace orbis
