#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

// Searches by name compare names exactly and go depth first, each child before its own descendants; the first name
// that matches ends the search.
namespace orbis {

/// `t` itself, then its descendants; nothing for a null `t`.
Transform* FindByName(Transform* t, std::string_view name);
/// `t` itself, then its descendants.
Transform* SearchByName(Transform& t, std::string_view name);
SceneObject* FindObject(Transform* t, std::string_view name);

/// Below `transform` only.
Transform* FindChildByName(const Transform& transform, std::string_view name);

/// Of the first descendant of that name, which may lack one although a later one has it.
template <class T>
T* FindChildByName(const Transform& transform, std::string_view name) {
  const Transform* found = FindChildByName(transform, name);
  return found ? found->object().GetComponent<T>() : nullptr;
}

/// Of the first direct child of that name.
template <class T>
T* FindChildDepth1(const Transform& t, std::string_view name) {
  for (const Transform* child : t.children()) {
    if (child->name() == name) return child->object().GetComponent<T>();
  }
  return nullptr;
}

/// Of the descendant at a path such as "Body/Head".
template <class T>
T* FindComponentAtPath(const Transform& transform, std::string_view path) {
  const Transform* found = transform.Find(path);
  return found ? found->object().GetComponent<T>() : nullptr;
}

}  // namespace orbis
