/*
 * Looks up members of a described type by walking from it up through its described bases, and runs
 * the hooks around saving and loading. The lookups share `FindMember`; the hooks recurse instead,
 * so that they run in the opposite order, bases first.
 */
#include "engine/reflect/type_info.h"

#include "engine/reflect/type_registry.h"

namespace orbis {
namespace {

template <class Member, class Matches>
const Member* FindMember(const TypeInfo* type, std::vector<Member> TypeInfo::*members, const Matches& matches) {
  // A type's own members are tried before its bases', so a derived class hides a base member of
  // the same name. Within one type the first match wins: of two enum names for the value 3, the
  // one listed first.
  for (; type; type = type->base) {
    for (const Member& member : type->*members) {
      if (matches(member)) return &member;
    }
  }
  return nullptr;
}

}  // namespace

const TypeInfo& TypeInfo::MostDerived(const void* instance) const {
  const TypeInfo* found = dynamicType ? TypeRegistry::global().Find(dynamicType(instance)) : nullptr;
  // A class is taken only if it reaches this one through described bases, since those share one
  // address and `instance` then fits either description.
  return found && found->IsA(*this) ? *found : *this;
}

const StoredField* TypeInfo::FindField(std::string_view fieldName) const {
  return FindMember(this, &TypeInfo::fields, [&](const StoredField& field) { return field.name == fieldName; });
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view propertyName, bool isStatic) const {
  return FindMember(this, &TypeInfo::properties, [&](const PropertyInfo& property) {
    return property.isStatic == isStatic && property.name == propertyName;
  });
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, bool isStatic) const {
  return FindMember(this, &TypeInfo::methods,
                    [&](const MethodInfo& method) { return method.isStatic == isStatic && method.name == methodName; });
}

const EnumValue* TypeInfo::FindValue(std::string_view valueName) const {
  return FindMember(this, &TypeInfo::values, [&](const EnumValue& entry) { return entry.name == valueName; });
}

const EnumValue* TypeInfo::FindValue(int64_t value) const {
  return FindMember(this, &TypeInfo::values, [&](const EnumValue& entry) { return entry.value == value; });
}

void TypeInfo::RunBeforeWrite(const void* instance) const {
  if (base) base->RunBeforeWrite(instance);
  // The callback only refreshes the stored form of what the instance already holds.
  if (beforeWrite) beforeWrite(const_cast<void*>(instance), nullptr, nullptr);
}

void TypeInfo::RunAfterRead(void* instance) const {
  // The base's part is finished before the derived hook runs, which may rely on it.
  if (base) base->RunAfterRead(instance);
  if (afterRead) afterRead(instance, nullptr, nullptr);
}

}  // namespace orbis
