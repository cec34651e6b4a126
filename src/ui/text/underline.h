#pragma once

#include "engine/canvas/drawing/mesh_effect.h"
#include "engine/canvas/text/text.h"

namespace orbis {

/// Draws one line below the text on its object, from its first character to its last. The line is painted with the
/// middle of the font's "*", so it needs no draw of its own.
class Underline : public MeshEffect {
 public:
  static void Describe(TypeBuilder<Underline>& type);

  void ModifyMesh(MeshBuilder& mesh) override;

  /// Starts as the text's colour, and does not follow it.
  Color UnderlineColor = kWhite;
  float LineOffset = 1;
  float LineThickness = 2;

 private:
  void Awake() override;
  /// Nothing when the font has no "*".
  std::optional<Glyph> RequestBrush() const;

  Ref<Text> m_Text;
};

}  // namespace orbis
