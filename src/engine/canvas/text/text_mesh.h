#pragma once

#include "engine/canvas/text/font.h"
#include "engine/canvas/text/text_generator.h"
#include "engine/render/renderer.h"

namespace orbis {

/// Text that stands in the scene without a canvas, facing along -z. Changes show in the next frame that is drawn.
class TextMesh : public Renderer {
 public:
  static void Describe(TypeBuilder<TextMesh>& type);

  Bounds bounds() override;
  Ref<Mesh> MeshFor(const Camera&) override { return m_Mesh; }

  std::string text;
  Ref<Font> font = Font::Default();
  /// How many pixels high the glyphs are drawn; 0 for the font's own size.
  int fontSize = 48;
  /// The world size of ten of those pixels.
  float characterSize = 0.2f;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = kWhite;
  /// The point of the text that stands at the object; it aligns the lines too.
  TextAnchor anchor = TextAnchor::MiddleCenter;
  float lineSpacing = 1;
  bool richText = true;

 private:
  /// All that the mesh depends on.
  struct Source {
    std::string text;
    TextGenerationSettings settings;
    float characterSize = 0;
    int font = 0;
    int generation = -1;
  };

  void OnEnable() override;
  void OnDisable() override;
  void RebuildIfChanged();

  Source m_Built;
  Ref<Mesh> m_Mesh;
  ListenerId m_Listener = 0;
};

}  // namespace orbis
