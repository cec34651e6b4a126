#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

// A checker or binder is generic over the kind of component that it wants. With `SceneObject` it wants none, and takes
// the object itself.
namespace orbis {

template <class T>
T* BoundPart(SceneObject& object) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return &object;
  } else {
    return object.GetComponent<T>();
  }
}

template <class T = SceneObject>
class BindObjectChecker {
 public:
  virtual ~BindObjectChecker() = default;
  virtual bool Check(SceneObject&) const { return true; }
};

template <class T = SceneObject>
class ObjectNameSuffixChecker : public BindObjectChecker<T> {
 public:
  explicit ObjectNameSuffixChecker(std::string_view suffix) : m_Suffix(suffix) {}
  bool Check(SceneObject& object) const override { return object.name().ends_with(m_Suffix) && BoundPart<T>(object); }

 private:
  std::string m_Suffix;
};

template <class T = SceneObject>
class ObjectNamePrefixChecker : public BindObjectChecker<T> {
 public:
  explicit ObjectNamePrefixChecker(std::string_view prefix) : m_Prefix(prefix) {}
  bool Check(SceneObject& object) const override { return object.name().starts_with(m_Prefix) && BoundPart<T>(object); }

 private:
  std::string m_Prefix;
};

}  // namespace orbis
