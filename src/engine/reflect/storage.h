#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/shape.h"

// How a parameter or a result of a C++ type is held while it crosses a call whose types are only known as shapes.
namespace orbis {

class EventBase;
class EventListeners;

namespace detail {

template <class T>
concept HasDescribe = requires {
  &T::Describe;
};

template <class T>
concept IsEvent = std::is_class_v<T> && std::is_base_of_v<EventBase, T>;

template <class P>
concept MutableReference = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

/// References to things with an identity travel as pointers; everything else travels as a copy.
template <class P, class T = std::remove_cvref_t<P>>
concept ByAddress = std::is_lvalue_reference_v<P> && std::is_class_v<T> && !IsEvent<T> &&
                    (std::is_polymorphic_v<T> || !std::is_copy_assignable_v<T> || !std::is_default_constructible_v<T> ||
                     (HasDescribe<T> && MutableReference<P>));

template <class T>
struct Held {
  using Type = T;
};
template <class T>
struct Held<const T*> : Held<T*> {};
template <>
struct Held<char*> : Held<std::string_view> {};
template <>
struct Held<std::filesystem::path> : Held<std::string> {};
template <>
struct Held<std::nullopt_t> : Held<std::nullptr_t> {};
template <class T>
struct Held<std::span<T>> : Held<std::vector<std::remove_const_t<T>>> {};
template <IsEvent T>
struct Held<T> : Held<std::shared_ptr<EventListeners>> {};

}  // namespace detail

template <class P>
using Storage =
    std::conditional_t<detail::ByAddress<P>, std::remove_cvref_t<P>*, typename detail::Held<std::decay_t<P>>::Type>;

/// The value in its stored form; the value itself where that is the same.
template <class P, class T>
decltype(auto) ToStorage(T&& value) {
  using Bare = std::remove_cvref_t<P>;
  using Stored = Storage<P>;
  if constexpr (std::is_same_v<Stored, Bare>) {
    return std::forward<T>(value);
  } else if constexpr (detail::ByAddress<P>) {
    return const_cast<Stored>(std::addressof(value));
  } else if constexpr (detail::IsEvent<Bare>) {
    return Stored(value.listeners());
  } else if constexpr (std::is_pointer_v<Stored>) {
    return const_cast<Stored>(value);
  } else if constexpr (std::is_null_pointer_v<Stored>) {
    return nullptr;
  } else if constexpr (std::is_constructible_v<Stored, T>) {
    return Stored(std::forward<T>(value));
  } else {
    return Stored(value.begin(), value.end());
  }
}

/// What to hand to a parameter of type `P` whose stored form lies at `address`.
template <class P>
decltype(auto) FromStorage(void* address) {
  auto& stored = *static_cast<Storage<P>*>(address);
  if constexpr (detail::ByAddress<P>) {
    return *stored;
  } else if constexpr (std::is_rvalue_reference_v<P>) {
    return std::move(stored);
  } else {
    return (stored);
  }
}

}  // namespace orbis
