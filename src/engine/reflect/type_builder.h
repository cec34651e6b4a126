#pragma once

#include "engine/base/error.h"
#include "engine/reflect/callable.h"
#include "engine/reflect/type_registry.h"

namespace orbis {
namespace detail {

/// The part of `TypeBuilder` that is the same for every class.
class TypeEditor {
 protected:
  explicit TypeEditor(TypeInfo& info) : m_Info(info) {}

  void AddField(std::string_view name, const Shape& shape, ptrdiff_t offset);
  void AddProperty(std::string_view name, bool isStatic, Callable get, Callable set);
  void AddOverload(std::vector<MethodInfo>& methods, std::string_view name, bool isStatic, Callable overload);
  void AddOverload(MethodInfo& method, Callable overload);

  TypeInfo& m_Info;
  Callable* m_Last = nullptr;
};

}  // namespace detail

/// Describes a class once, for content, instantiation and scripts. Wherever a member function is asked for, a lambda
/// without captures that takes the instance first will do. A name given twice makes an overload.
template <class T>
class TypeBuilder : detail::TypeEditor {
 public:
  explicit TypeBuilder(TypeInfo& info) : TypeEditor(info) {}

  /// A member that content holds and instantiation copies. Members that are not stored start afresh in a copy.
  template <class Member, class Class>
  TypeBuilder& Stored(std::string_view name, Member Class::*member) {
    AddField(name, kShapeOf<Member>, detail::OffsetIn<T>(member));
    return *this;
  }

  /// A member that is stored and that scripts read and write directly.
  template <class Member, class Class>
  TypeBuilder& Field(std::string_view name, Member Class::*member) {
    return Stored(name, member).Property(name, member);
  }

  /// A data member, which scripts read and write (an event they only read), or a getter, which they only read.
  template <class Getter>
  TypeBuilder& Property(std::string_view name, Getter get) {
    AddProperty(name, false, MakeGetter(get), MakeSetter(get));
    return *this;
  }

  /// The getter may be a data member.
  template <class Getter, class Setter>
  TypeBuilder& Property(std::string_view name, Getter get, Setter set) {
    AddProperty(name, false, MakeGetter(get), MakeMember(set));
    return *this;
  }

  template <class Getter>
  TypeBuilder& ReadOnly(std::string_view name, Getter get) {
    AddProperty(name, false, MakeGetter(get), {});
    return *this;
  }

  /// Reached by scripts, by events wired in content and by messages.
  template <class Function>
  TypeBuilder& Method(std::string_view name, Function function) {
    AddOverload(m_Info.methods, name, false, MakeMember(function));
    return *this;
  }

  template <class Function>
  TypeBuilder& Static(std::string_view name, Function function) {
    AddOverload(m_Info.methods, name, true, MakeStatic(function));
    return *this;
  }

  template <class Getter>
  TypeBuilder& StaticProperty(std::string_view name, Getter get) {
    AddProperty(name, true, MakeStatic(get), {});
    return *this;
  }

  template <class Getter, class Setter>
  TypeBuilder& StaticProperty(std::string_view name, Getter get, Setter set) {
    AddProperty(name, true, MakeStatic(get), MakeStatic(set));
    return *this;
  }

  /// Lets scripts make a shared instance with `Class(...)`. Objects and value types take a factory instead.
  template <class... P>
  TypeBuilder& Constructor() {
    static_assert(!std::is_base_of_v<Object, T>, "the engine creates objects: give a factory");
    return Constructor([](P... arguments) { return std::make_shared<T>(std::forward<P>(arguments)...); });
  }

  template <class Factory>
  TypeBuilder& Constructor(Factory factory) {
    AddOverload(m_Info.constructor, MakeStatic(factory));
    return *this;
  }

  /// A Lua metamethod ("__add", "__eq", "__tostring", ...) as a function of its operands.
  template <class Function>
  TypeBuilder& Operator(std::string_view name, Function function) {
    AddOverload(m_Info.operators, name, true, MakeStatic(function));
    return *this;
  }

  /// Values for the last parameters of the method or constructor added last.
  template <class... Values>
  TypeBuilder& Defaults(const Values&... values) {
    m_Last->defaults = {MakeAny(values)...};
    return *this;
  }

  /// Runs before the stored fields are saved or copied from.
  template <class Function>
  TypeBuilder& BeforeWrite(Function function) {
    m_Info.beforeWrite = MakeMember(function);
    return *this;
  }

  /// Runs after the stored fields were loaded or copied to; for a component, before it wakes.
  template <class Function>
  TypeBuilder& AfterRead(Function function) {
    m_Info.afterRead = MakeMember(function);
    return *this;
  }

  /// A component that is added first where this one is added and it is missing.
  template <class Required>
  TypeBuilder& Requires() {
    m_Info.requiredComponents.push_back(&TypeOf<Required>());
    return *this;
  }

  /// Gives scripts no global for the class; instances that they are handed work as usual.
  TypeBuilder& NotExported() {
    m_Info.exported = false;
    return *this;
  }

  /// Saves the fields' values as a list. Any class can be read from one.
  TypeBuilder& Compact() {
    m_Info.compact = true;
    return *this;
  }

 private:
  template <class Function>
  static Callable MakeStatic(Function function) {
    return detail::StaticCallable(detail::AsPointer(function));
  }

  template <class Function>
  static Callable MakeMember(Function function) {
    return detail::MemberCallable<T>(detail::AsPointer(function));
  }

  template <class Getter>
  static Callable MakeGetter(Getter get) {
    if constexpr (std::is_member_object_pointer_v<Getter>) {
      return detail::FieldGetter<std::remove_cvref_t<decltype(std::declval<T>().*get)>>(detail::OffsetIn<T>(get));
    } else {
      return MakeMember(get);
    }
  }

  template <class Getter>
  static Callable MakeSetter([[maybe_unused]] Getter get) {
    if constexpr (std::is_member_object_pointer_v<Getter>) {
      using Member = std::remove_reference_t<decltype(std::declval<T>().*get)>;
      if constexpr (std::is_copy_assignable_v<Member> && !detail::IsEvent<Member>) {
        return detail::FieldSetter<Member>(detail::OffsetIn<T>(get));
      }
    }
    return {};
  }
};

template <class T, class Base>
TypeBuilder<T> TypeRegistry::Add(std::string_view name) {
  TypeInfo& info = detail::typeInfo<T>;
  TypeBuilder<T> builder(info);
  if (!Enter(info, name, typeid(T))) return builder;

  if constexpr (!std::is_void_v<Base>) {
    auto* const probe = reinterpret_cast<T*>(alignof(std::max_align_t) * 256);
    if (static_cast<void*>(static_cast<Base*>(probe)) != probe) throw Error("{}: its base must come first", name);
    info.base = &TypeOf<Base>();
  }
  if constexpr (std::is_polymorphic_v<T>) {
    info.dynamicType = [](const void* instance) -> const std::type_info& { return typeid(detail::Cast<T>(instance)); };
  }
  if constexpr (std::is_base_of_v<Object, T>) {
    static_assert(std::is_same_v<T, Object> || !std::is_void_v<Base>, "name the described base of an object");
    info.isObject = true;
    if constexpr (std::is_default_constructible_v<T>) {
      info.createObject = [] { return std::unique_ptr<Object>(new T()); };
    }
  } else {
    if constexpr (std::is_default_constructible_v<T>) {
      info.shape = &kShapeOf<T>;
      info.createShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (requires(T & instance) { instance.weak_from_this(); }) {
      info.shareExisting = [](void* instance) {
        const auto owner = detail::Cast<T>(instance).weak_from_this().lock();
        return owner ? std::shared_ptr<void>(owner, instance) : nullptr;
      };
    }
  }
  if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
  return builder;
}

template <class Enum>
void TypeRegistry::AddEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, Enum>> values) {
  TypeInfo& info = detail::typeInfo<Enum>;
  if (!Enter(info, name, typeid(Enum))) return;
  info.isEnum = true;
  for (const auto& entry : values) {
    info.values.push_back({std::string(entry.first), static_cast<int64_t>(entry.second), &info});
  }
}

}  // namespace orbis
