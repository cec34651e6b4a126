/*
 * Finds nodes by mutual recursion: SearchByName tests one node, then FindChildByName passes each
 * of its children back to SearchByName. FindByName and FindObject add the handling of null.
 */
#include "core/scene/name_search.h"

namespace orbis {

Transform* FindByName(Transform* t, std::string_view name) { return t ? SearchByName(*t, name) : nullptr; }

Transform* SearchByName(Transform& t, std::string_view name) {
  return t.name() == name ? &t : FindChildByName(t, name);
}

SceneObject* FindObject(Transform* t, std::string_view name) {
  const Transform* found = FindByName(t, name);
  return found ? &found->object() : nullptr;
}

Transform* FindChildByName(const Transform& transform, std::string_view name) {
  for (Transform* child : transform.children()) {
    // A hit inside an earlier child wins over a later sibling: with children A (holding X) and X,
    // a search for "X" returns the one in A.
    if (Transform* found = SearchByName(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace orbis
