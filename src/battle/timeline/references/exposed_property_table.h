#pragma once

#include "battle/timeline/references/serializable_dict.h"
#include "engine/timeline/exposed_reference.h"

namespace orbis {

/// Objects by property name.
class ExposedPropertyTable final : public SerializableDict<Ref<Object>>, public IExposedPropertyTable {
 public:
  Ref<Object> GetReferenceValue(const std::string& name, bool& valid) const override {
    valid = ContainsKey(name);
    return valid ? (*this)[name] : nullptr;
  }
  void SetReferenceValue(const std::string& name, Ref<Object> object) override { Add(name, std::move(object)); }
  void ClearReferenceValue(const std::string& name) override { Remove(name); }
  std::optional<std::string> GetReferenceKey(const Ref<Object>& object) const { return TryGetKey(object); }
};

using PropertyTablePtr = std::shared_ptr<ExposedPropertyTable>;

}  // namespace orbis
