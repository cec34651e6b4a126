#pragma once

#include "battle/timeline/references/reference_data_tree.h"

namespace orbis {

class Animator;

/// A field of an asset that names an object of a reference tree. Content may write it as `["name"]`.
class ReferenceDataBase {
 public:
  static void Describe(TypeBuilder<ReferenceDataBase>& type) {
    type.Stored("_RefName", &ReferenceDataBase::refName).Property("refName", &ReferenceDataBase::refName).NotExported();
  }

  std::string refName;

  // What it was made for, which is not stored. Every tree is an object, so these are two views of one value.
  const Ref<Object>& dataObject() const { return m_DataObject; }
  Ref<ReferenceDataTreeBase> dataTree() const { return m_DataObject.As<ReferenceDataTreeBase>(); }
  void SetDataObject(Ref<Object> object) { m_DataObject = std::move(object); }
  void SetDataTree(const Ref<ReferenceDataTreeBase>& tree) { m_DataObject = tree; }

 private:
  Ref<Object> m_DataObject;
};

template <class T>
class ReferenceData : public ReferenceDataBase {
 public:
  /// Null without a tree, and when the name stands for no `T` in it.
  Ref<T> Resolve(const IReferenceDataTree* tree) const {
    return tree ? tree->GetReferenceValue(refName, TypeOf<T>()).template As<T>() : nullptr;
  }
};

using ReferenceAnimator = ReferenceData<Animator>;
using ReferenceObject = ReferenceData<SceneObject>;
using ReferenceTransform = ReferenceData<Transform>;

}  // namespace orbis
