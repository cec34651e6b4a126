#pragma once

#include "engine/scene/component.h"

namespace orbis {

/// An example of merging a character: when it starts, the skinned meshes below it whose names contain "body", "cabeca",
/// "uniform" and "shirt" become one on its own object, with the bones of "base" and a texture of two halves. The
/// vertices keep their bone indexes and have no weights.
class SkinnedCharacterCombiner : public Component {
 private:
  void Start() override;
  void Combine();
};

}  // namespace orbis
