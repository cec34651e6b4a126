#pragma once

#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

/// Registers an enumeration whose values count up from 0, given their names with a blank between each two.
template <class Enum>
void AddEnumInOrder(TypeRegistry& types, std::string_view name, std::string_view valueNames) {
  types.AddEnum<Enum>(name, {});
  TypeInfo& info = detail::typeInfo<Enum>;
  if (!info.values.empty()) return;
  for (const std::string_view valueName : Split(valueNames, ' ')) {
    info.values.push_back({std::string(valueName), std::ssize(info.values), &info});
  }
}

}  // namespace orbis
