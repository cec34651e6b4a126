#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace orbis {

class RectTransform;

/// Gathers the images of all name labels under one anchor and their texts under another, so that they are drawn in two
/// batches. The anchors are below the root's "UIBillboard" and its "UISceneTags".
class WorldNamePatch : public Component {
 public:
  void DoPatch();
  /// Puts every part back as it was when the label woke.
  void UnPatch();

 private:
  struct Part {
    Ref<RectTransform> rect;
    Ref<Transform> parent;
    Vector3 anchoredPosition3D;
    Quaternion localRotation;
    Vector3 localScale;
  };

  void Awake() override;
  void OnDestroy() override;

  std::vector<Part> m_Parts;
  Ref<Transform> m_ImagePatchAnchor;
  Ref<Transform> m_TextPatchAnchor;
  bool m_IsPatched = false;
};

}  // namespace orbis
