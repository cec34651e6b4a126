#pragma once

#include <cstring>

#include "engine/reflect/shape_of.h"

// Turns functions, member functions, lambdas without captures and data members into `Callable`s.
namespace orbis::detail {

template <class Target>
Callable MakeCallable(const Signature& signature, Target target, Callable::Thunk thunk) {
  static_assert(sizeof target <= sizeof Callable::target);
  Callable callable{&signature, thunk};
  std::memcpy(callable.target.data(), &target, sizeof target);
  return callable;
}

template <class Target>
Target TargetOf(const Callable& callable) {
  Target target;
  std::memcpy(&target, callable.target.data(), sizeof target);
  return target;
}

template <class R, class... P>
Callable StaticCallable(R (*function)(P...)) {
  return MakeCallable(kSignatureOf<R, P...>, function, [](const Callable& self, void*, void** arguments, void* result) {
    Apply<R, P...>(TargetOf<R (*)(P...)>(self), arguments, result);
  });
}

template <class T, class Target, class R, class... P>
void CallOn(const Callable& callable, void* self, void** arguments, void* result) {
  const auto call = [&](auto&&... values) -> decltype(auto) {
    const auto target = TargetOf<Target>(callable);
    if constexpr (std::is_member_function_pointer_v<Target>) {
      return (static_cast<T*>(self)->*target)(static_cast<decltype(values)>(values)...);
    } else {
      return target(*static_cast<T*>(self), static_cast<decltype(values)>(values)...);
    }
  };
  Apply<R, P...>(call, arguments, result);
}

template <class T, class R, class Class, class... P>
Callable MemberCallable(R (Class::*method)(P...)) {
  return MakeCallable(kSignatureOf<R, P...>, method, &CallOn<T, decltype(method), R, P...>);
}

template <class T, class R, class Class, class... P>
Callable MemberCallable(R (Class::*method)(P...) const) {
  return MakeCallable(kSignatureOf<R, P...>, method, &CallOn<T, decltype(method), R, P...>);
}

template <class T, class R, class Self, class... P>
Callable MemberCallable(R (*function)(Self, P...)) {
  return MakeCallable(kSignatureOf<R, P...>, function, &CallOn<T, decltype(function), R, P...>);
}

/// Leaves pointers as they are and turns a lambda into one.
template <class Function>
auto AsPointer(Function function) {
  if constexpr (std::is_class_v<Function>) {
    return +function;
  } else {
    return function;
  }
}

/// Where a member lies in a `T`. In the C++ ABI of every platform we target, a data member pointer is just that.
template <class T, class Member, class Class>
ptrdiff_t OffsetIn(Member Class::*member) {
  Member T::*const own = member;
  static_assert(sizeof own == sizeof(ptrdiff_t));
  ptrdiff_t offset = 0;
  std::memcpy(&offset, &own, sizeof offset);
  return offset;
}

template <class Member>
Member& MemberAt(const Callable& callable, void* self) {
  return Cast<Member>(static_cast<std::byte*>(self) + TargetOf<ptrdiff_t>(callable));
}

template <class Member>
Callable FieldGetter(ptrdiff_t offset) {
  using Result = const Member&;
  return MakeCallable(kSignatureOf<Result>, offset, [](const Callable& callable, void* self, void**, void* result) {
    Cast<Storage<Result>>(result) = ToStorage<Result>(MemberAt<Member>(callable, self));
  });
}

template <class Member>
Callable FieldSetter(ptrdiff_t offset) {
  return MakeCallable(kSignatureOf<void, Member>, offset,
                      [](const Callable& callable, void* self, void** values, void*) {
                        MemberAt<Member>(callable, self) = FromStorage<Member>(values[0]);
                      });
}

}  // namespace orbis::detail
