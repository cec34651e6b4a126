#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/shape.h"

namespace orbis {

class Object;

/// A value of any shape, owned; copies share it.
struct Any {
  const Shape* shape = nullptr;
  std::shared_ptr<void> value;

  ValueView view() const { return {shape, value.get()}; }
};

/// One C++ function behind a uniform way of calling it.
struct Callable {
  using Thunk = void (*)(const Callable& callable, void* self, void** arguments, void* result);
  /// Takes every argument as a number, converted as its parameter is. Refuses, calling nothing, an argument that is out
  /// of range for an integer parameter, or not-a-number for a `float`.
  using NumbersThunk = bool (*)(const Callable& callable, void* self, const double* arguments, void* result);

  const Signature* signature = nullptr;
  Thunk thunk = nullptr;
  /// Set where there are parameters and all are numbers, so that scripts can call without going through shapes.
  NumbersThunk numbers = nullptr;
  /// Set where the target is a plain function whose parameters are all `double` by value and whose result is a
  /// `double` or nothing, so that a caller that knows the count may call it as it is.
  bool plain = false;
  /// The bytes of the function or member pointer, aligned as a pointer is, since calls load it as one.
  alignas(void*) std::array<std::byte, 16> target{};
  /// Values for the last parameters.
  std::vector<Any> defaults;

  explicit operator bool() const { return thunk != nullptr; }
  void operator()(void* self, void** arguments, void* result) const { thunk(*this, self, arguments, result); }
};

struct MethodInfo {
  std::string name;
  bool isStatic = false;
  std::vector<Callable> overloads;
};

struct PropertyInfo {
  std::string name;
  bool isStatic = false;
  Callable get;
  Callable set;
};

/// A member that content holds and that instantiation copies.
struct StoredField {
  std::string name;
  const Shape* shape = nullptr;
  ptrdiff_t offset = 0;

  ValueView In(const void* owner) const {
    return {shape, const_cast<std::byte*>(static_cast<const std::byte*>(owner)) + offset};
  }
};

struct EnumValue {
  std::string name;
  int64_t value = 0;
  const TypeInfo* type = nullptr;
};

/// All that is known of a described class or enumeration. A class and its described bases share one address.
struct TypeInfo {
  TypeInfo() = default;
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  /// With its script namespace ("Engine.Transform"); empty until the type is registered.
  std::string name;
  /// The position in the registry.
  int index = -1;
  const TypeInfo* base = nullptr;
  bool isObject = false;
  bool isEnum = false;
  /// Whether scripts find the class under its name.
  bool exported = true;
  /// Whether content writes it as a list of its fields' values.
  bool compact = false;

  // Each is null where the class does not allow it.
  const Shape* shape = nullptr;
  std::unique_ptr<Object> (*createObject)() = nullptr;
  std::shared_ptr<void> (*createShared)() = nullptr;
  std::shared_ptr<void> (*shareExisting)(void* instance) = nullptr;
  const std::type_info& (*dynamicType)(const void* instance) = nullptr;

  // The type's own members, without those of its bases.
  std::vector<StoredField> fields;
  std::vector<PropertyInfo> properties;
  std::vector<MethodInfo> methods;
  std::vector<MethodInfo> operators;
  MethodInfo constructor;
  std::vector<EnumValue> values;
  std::vector<const TypeInfo*> requiredComponents;
  Callable beforeWrite;
  Callable afterRead;

  std::string_view shortName() const { return std::string_view(name).substr(name.rfind('.') + 1); }

  bool IsA(const TypeInfo& other) const {
    const TypeInfo* type = this;
    while (type && type != &other) type = type->base;
    return type != nullptr;
  }
  /// The description of the instance's own class if that is registered, else this one.
  const TypeInfo& MostDerived(const void* instance) const;

  // These look through the bases too, and answer null for an unknown name.
  const StoredField* FindField(std::string_view fieldName) const;
  const PropertyInfo* FindProperty(std::string_view propertyName, bool isStatic = false) const;
  const MethodInfo* FindMethod(std::string_view methodName, bool isStatic = false) const;
  const EnumValue* FindValue(std::string_view valueName) const;
  const EnumValue* FindValue(int64_t value) const;

  /// Visits the stored fields, those of the bases first.
  template <class Visit>
  void ForEachField(const Visit& visit) const {
    if (base) base->ForEachField(visit);
    for (const StoredField& field : fields) visit(field);
  }
  void RunBeforeWrite(const void* instance) const;
  void RunAfterRead(void* instance) const;
};

namespace detail {
template <class T>
inline TypeInfo typeInfo;
}

template <class T>
constexpr const TypeInfo& TypeOf() {
  return detail::typeInfo<std::remove_cv_t<T>>;
}

/// The name that a value of a registered enumeration has in content and scripts; empty if it has none.
template <class Enum>
std::string_view EnumName(Enum value) {
  const EnumValue* found = TypeOf<Enum>().FindValue(static_cast<int64_t>(value));
  return found ? std::string_view(found->name) : std::string_view();
}

}  // namespace orbis
