#pragma once

#include "battle/timeline/references/reference_name.h"
#include "battle/timeline/references/serializable_dict.h"
#include "engine/scene/component.h"

namespace orbis {

/// Scene objects under stable names, which assets can store.
class IReferenceDataTree {
 public:
  /// Null unless the object of that name is itself a `kind`.
  virtual Ref<Object> GetReferenceValue(const std::string& name, const TypeInfo& kind) const = 0;
  /// Answers the name that the object has, or is now given.
  virtual std::string SetReferenceValue(Ref<Object> object) = 0;
  std::string SetReferenceObject(Ref<Object> object) { return SetReferenceValue(std::move(object)); }
  virtual void RemoveObject(Ref<Object> object) = 0;
  virtual void RemoveID(const std::string& name) = 0;
  virtual std::optional<std::string> GetReferenceID(Ref<Object> object) const = 0;

 protected:
  ~IReferenceDataTree() = default;
};

/// The tree that clips look for beside their director. By itself it holds nothing, and its names are empty.
class ReferenceDataTreeBase : public Component, public IReferenceDataTree {
 public:
  static void Describe(TypeBuilder<ReferenceDataTreeBase>& type);

  Ref<Object> GetReferenceValue(const std::string&, const TypeInfo&) const override { return nullptr; }
  std::string SetReferenceValue(Ref<Object>) override { return ""; }
  void RemoveObject(Ref<Object>) override {}
  void RemoveID(const std::string&) override {}
  std::optional<std::string> GetReferenceID(Ref<Object>) const override { return ""; }
};

using ReferenceDataDict = SerializableDict<Ref<Object>>;

class ReferenceDataTree : public ReferenceDataTreeBase {
 public:
  static void Describe(TypeBuilder<ReferenceDataTree>& type);
  static std::string NewGuide() { return NewReferenceName(); }

  const ReferenceDataDict& refDataDict() const { return m_RefDataDict; }

  Ref<Object> GetReferenceValue(const std::string& name, const TypeInfo& kind) const override;
  std::string SetReferenceValue(Ref<Object> object) override;
  void RemoveObject(Ref<Object> object) override;
  void RemoveID(const std::string& name) override { m_RefDataDict.Remove(name); }
  std::optional<std::string> GetReferenceID(Ref<Object> object) const override {
    return m_RefDataDict.TryGetKey(object);
  }

 private:
  ReferenceDataDict m_RefDataDict;
};

/// Stands for a tree elsewhere, so that several directors can share one.
class ReferenceDataTreeVirtualNode : public ReferenceDataTreeBase {
 public:
  static void Describe(TypeBuilder<ReferenceDataTreeVirtualNode>& type);

  Ref<ReferenceDataTree> dataRealTree;

  Ref<Object> GetReferenceValue(const std::string& name, const TypeInfo& kind) const override;
  std::string SetReferenceValue(Ref<Object> object) override;
  void RemoveObject(Ref<Object> object) override;
  void RemoveID(const std::string& name) override;
  std::optional<std::string> GetReferenceID(Ref<Object> object) const override;
};

}  // namespace orbis
