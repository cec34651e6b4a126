#pragma once

#include <initializer_list>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/reflect/type_info.h"

namespace orbis {

template <class T>
class TypeBuilder;

/// Every described type of the process. It is filled before the first engine starts and only read afterwards.
/// Registering needs "engine/reflect/type_builder.h"; registering a type again does nothing.
class TypeRegistry {
 public:
  static TypeRegistry& global();

  /// Registers `T` under its script name, running `T::Describe` if the class has one of its own. `Base` is its nearest
  /// described base class, which must be its first. The builder that is answered can add further members.
  template <class T, class Base = void>
  TypeBuilder<T> Add(std::string_view name);

  template <class Enum>
  void AddEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, Enum>> values);

  /// By the full name, or else by the name without its namespace; null when unknown.
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(const std::type_info& type) const;
  /// In order of their full names.
  const std::map<std::string_view, const TypeInfo*>& types() const { return m_ByName; }

 private:
  /// False when the type was there already.
  bool Enter(TypeInfo& info, std::string_view name, const std::type_info& type);

  std::map<std::string_view, const TypeInfo*> m_ByName;
  std::unordered_map<std::string_view, const TypeInfo*> m_ByShortName;
  std::unordered_map<std::type_index, const TypeInfo*> m_ByClass;
};

}  // namespace orbis
