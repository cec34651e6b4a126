/*
 * Builds the mesh of a text that stands in the scene. OnEnable subscribes RebuildIfChanged to the
 * canvas system's rebuild event and OnDisable ends that subscription. The method compares the
 * public fields and the font's state with m_Built, the record of the last build, so the fields can
 * be written directly without a setter or a dirty flag. MeshFor and bounds read the m_Mesh that
 * results.
 */
#include "engine/canvas/text/text_mesh.h"

#include "engine/canvas/canvas_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/builtin_assets.h"

namespace orbis {

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
  type.Field("text", &TextMesh::text)
      .Field("font", &TextMesh::font)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("fontStyle", &TextMesh::fontStyle)
      .Field("color", &TextMesh::color)
      .Field("anchor", &TextMesh::anchor)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("richText", &TextMesh::richText);
}

Bounds TextMesh::bounds() { return (m_Mesh ? m_Mesh->bounds() : Bounds{}).Transformed(meshToWorld()); }

void TextMesh::OnEnable() {
  if (!sharedMaterial()) SetSharedMaterial(BuiltinAssets::Get().MaterialOf("Unlit/Transparent"));
  Renderer::OnEnable();
  m_Listener = CanvasSystem::Get().onRebuild.Subscribe(*this, [this] { RebuildIfChanged(); });
}

void TextMesh::OnDisable() {
  Renderer::OnDisable();
  CanvasSystem::Get().onRebuild.Unsubscribe(m_Listener);
}

void TextMesh::RebuildIfChanged() {
  if (!font) {
    // Dropping the mesh also forces a new build once there is a font again, because the comparison
    // below needs m_Mesh.
    m_Mesh = nullptr;
    return;
  }
  GlyphCache& glyphs = font->glyphs();
  const TextGenerationSettings settings{fontSize > 0 ? fontSize : font->fontSize,
                                        fontStyle,
                                        color,
                                        lineSpacing,
                                        richText,
                                        anchor,
                                        HorizontalWrapMode::Overflow,
                                        VerticalWrapMode::Overflow};
  if (m_Mesh && m_Built.text == text && m_Built.settings == settings && m_Built.characterSize == characterSize &&
      m_Built.font == font->id() && m_Built.generation == glyphs.generation()) {
    return;
  }

  TextGenerator generator;
  generator.Populate(text, glyphs, settings);
  // The generation is read after Populate, so a change that Populate makes to the cache is already
  // counted and causes no second build.
  m_Built = {text, settings, characterSize, font->id(), glyphs.generation()};
  properties.SetTexture(kMainTexId, font->texture());

  if (!m_Mesh) m_Mesh = Mesh::Create();
  MeshData& data = m_Mesh->Edit();
  data.Clear();
  for (const UIVertex& vertex : generator.vertices()) {
    // Indices go in before the first corner of a quad: at sizes 0, 4 and 8 they refer to the four
    // vertices about to follow.
    if (data.vertices.size() % 4 == 0) data.AddQuadTriangles(static_cast<uint32_t>(data.vertices.size()));
    // With a characterSize of 0.2 a pixel is 0.02 units, so 48 pixels span 0.96.
    data.vertices.push_back(vertex.position * (characterSize / 10));
    data.colors.push_back(vertex.color);
    data.uv.push_back(vertex.uv0);
  }
}

}  // namespace orbis
