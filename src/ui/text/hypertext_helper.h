#pragma once

#include <functional>

#include "ui/text/hypertext_mesh.h"

namespace orbis {
class Transform;
}

namespace orbis::HypertextHelper {

struct ObjectContainer {
  /// Where emotion objects wait for their next use: an inactive object that outlives every scene.
  static Transform& GetEmotionContainer();
};

/// Lets `edit` change a mesh as a triangle stream, in a list from the pool that all hypertexts share.
void EditTriangleStream(MeshBuilder& mesh, const std::function<void(TriangleStream&)>& edit);

}  // namespace orbis::HypertextHelper
