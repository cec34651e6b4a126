/*
 * Keeps the process-wide index of described types by full name, short name and class; `Enter`
 * fills the three maps together and `Find` reads them.
 */
#include "engine/reflect/type_registry.h"

#include "engine/base/error.h"

namespace orbis {

TypeRegistry& TypeRegistry::global() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  if (const auto found = m_ByName.find(name); found != m_ByName.end()) return found->second;
  const auto found = m_ByShortName.find(name);
  return found == m_ByShortName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
  const auto found = m_ByClass.find(type);
  return found == m_ByClass.end() ? nullptr : found->second;
}

bool TypeRegistry::Enter(TypeInfo& info, std::string_view name, const std::type_info& type) {
  if (info.index >= 0) return false;
  if (m_ByName.contains(name)) throw Error("two types are named {}", name);
  info.name = name;
  info.index = static_cast<int>(m_ByName.size());
  info.constructor = {.name = std::string(info.shortName()), .isStatic = true};
  // The keys are views into `info.name`, so it must be set before this and stay unchanged
  // afterwards.
  m_ByName.emplace(info.name, &info);
  // `emplace` keeps an existing entry, so a short name used twice leads to the type registered
  // first.
  m_ByShortName.emplace(info.shortName(), &info);
  m_ByClass.emplace(type, &info);
  return true;
}

}  // namespace orbis
