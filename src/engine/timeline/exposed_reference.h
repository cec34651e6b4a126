#pragma once

#include <string>

#include "engine/reflect/ref.h"
#include "engine/reflect/type_info.h"

namespace orbis {

/// Scene objects under the names by which assets, which cannot hold them, ask for them.
class IExposedPropertyTable {
 public:
  /// `valid` tells a name that is unknown from one whose object is null.
  virtual Ref<Object> GetReferenceValue(const std::string& name, bool& valid) const = 0;
  virtual void SetReferenceValue(const std::string& name, Ref<Object> object) = 0;
  virtual void ClearReferenceValue(const std::string& name) = 0;

 protected:
  ~IExposedPropertyTable() = default;
};

/// The `T` that a stored reference means: the object itself, its scene object or a component beside it.
template <class T>
Ref<T> FacetOf(const Ref<Object>& object) {
  return object ? static_cast<T*>(object->FindFacet(TypeOf<T>())) : nullptr;
}

/// A field of an asset that names an entry of a director's references. Content may write it as `["name"]`.
struct ExposedReference {
  static void Describe(TypeBuilder<ExposedReference>& type);

  std::string exposedName;
  /// Stands in when there is no table or it lacks the name.
  Ref<Object> defaultValue;

  template <class T>
  Ref<T> Resolve(const IExposedPropertyTable* table) const {
    bool valid = false;
    const Ref<Object> found = table ? table->GetReferenceValue(exposedName, valid) : nullptr;
    return FacetOf<T>(valid ? found : defaultValue);
  }
};

}  // namespace orbis
