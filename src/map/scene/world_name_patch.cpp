/*
 * Moves a label's images and texts to two shared anchors and back again. Awake finds or creates
 * the anchors and records each part's parent and placement, which DoPatch and UnPatch then rely
 * on. m_IsPatched makes a repeated call of either do nothing, and tells OnDestroy whether parts
 * may be living outside the label.
 */
#include "map/scene/world_name_patch.h"

#include "core/objects/root_objects.h"
#include "core/scene/name_search.h"
#include "engine/base/error.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/text.h"

namespace orbis {
namespace {

Transform& PatchAnchor(Transform& sceneTags, const std::string& name) {
  Transform* found = SearchByName(sceneTags, name);
  // The first label to wake creates the anchor and later ones find it by name, which is how they
  // come to share it.
  return found ? *found : RectTransform::Create(name, &sceneTags, {});
}

}  // namespace

void WorldNamePatch::Awake() {
  const Ref<SceneObject> root = RootObjects::instance().root;
  Transform* billboards = root ? SearchByName(root->transform(), "UIBillboard") : nullptr;
  Transform* sceneTags = FindByName(billboards, "UISceneTags");
  if (!sceneTags) throw Error("the label \"{}\" needs UISceneTags below the root's UIBillboard", name());
  m_ImagePatchAnchor = PatchAnchor(*sceneTags, "imagePatchAnchor");
  m_TextPatchAnchor = PatchAnchor(*sceneTags, "textPatchAnchor");

  // Recorded before anything moves, since UnPatch can only return parts to what is noted here.
  for (RectTransform* rect : object().GetComponentsInChildren<RectTransform>()) {
    m_Parts.push_back({rect, rect->parent(), rect->anchoredPosition3D(), rect->localRotation(), rect->localScale()});
  }
}

void WorldNamePatch::DoPatch() {
  if (std::exchange(m_IsPatched, true)) return;
  for (const Part& part : m_Parts) {
    if (!part.rect) continue;
    if (part.rect->object().GetComponent<Image>()) {
      part.rect->SetParent(m_ImagePatchAnchor.get());
    } else if (part.rect->object().GetComponent<Text>()) {
      part.rect->SetParent(m_TextPatchAnchor.get());
    }
  }
}

void WorldNamePatch::UnPatch() {
  if (!std::exchange(m_IsPatched, false)) return;
  for (const Part& part : m_Parts) {
    if (!part.rect) continue;
    // In the order of recording, each part as the last child, which also restores the order of drawing within the
    // label. The label itself keeps its place among its neighbours.
    part.rect->SetParent(part.parent.get());
    if (part.rect.get() != &transform()) part.rect->SetAsLastSibling();
    // Written after the reparenting, because these values are relative to the parent.
    part.rect->SetAnchoredPosition3D(part.anchoredPosition3D);
    part.rect->SetLocalRotation(part.localRotation);
    part.rect->SetLocalScale(part.localScale);
  }
}

void WorldNamePatch::OnDestroy() {
  if (!m_IsPatched) return;
  // Nobody else knows that these belong to the label.
  for (const Part& part : m_Parts) {
    // Parts still below the label go with it; only those moved out need destroying by hand.
    if (part.rect && !part.rect->IsChildOf(transform())) Destroy(part.rect->object());
  }
}

}  // namespace orbis
