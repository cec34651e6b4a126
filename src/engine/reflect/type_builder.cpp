/*
 * Appends the fields, properties and overloads that a `TypeBuilder` chain describes to its
 * `TypeInfo`, and remembers the newest overload so that a following `Defaults` call can give it
 * values.
 */
#include "engine/reflect/type_builder.h"

#include "engine/reflect/slots.h"

namespace orbis::detail {

void TypeEditor::AddField(std::string_view name, const Shape& shape, ptrdiff_t offset) {
  m_Info.fields.push_back({std::string(name), &shape, offset});
}

void TypeEditor::AddProperty(std::string_view name, bool isStatic, Callable get, Callable set) {
  m_Info.properties.push_back({std::string(name), isStatic, std::move(get), std::move(set)});
}

void TypeEditor::AddOverload(std::vector<MethodInfo>& methods, std::string_view name, bool isStatic,
                             Callable overload) {
  const auto found = std::find_if(methods.begin(), methods.end(), [&](const MethodInfo& method) {
    return method.name == name && method.isStatic == isStatic;
  });
  AddOverload(found != methods.end() ? *found : methods.emplace_back(MethodInfo{std::string(name), isStatic}),
              std::move(overload));
}

void TypeEditor::AddOverload(MethodInfo& method, Callable overload) {
  // One of the slots in `Slots` is kept for the result, so 15 parameters pass and 16 throw.
  if (overload.signature->parameters.size() >= Slots::kCapacity) {
    throw Error("{}.{} has too many parameters", m_Info.name, method.name);
  }
  // Points into `overloads`, so it holds only until the same method gets another one.
  m_Last = &method.overloads.emplace_back(std::move(overload));
}

}  // namespace orbis::detail
