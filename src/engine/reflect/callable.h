/*
 * Each `Callable` holds its target, a function pointer, member function pointer or field offset,
 * as raw bytes beside a thunk that knows which type to read back. At a call the thunk takes the
 * target out with `TargetOf`, converts the arguments and writes the result to memory that the
 * caller gives. Where every parameter is a number there is a second entry, `numbers`, which takes
 * doubles directly and returns false if one does not fit.
 */
#pragma once

#include <cstring>
#include <limits>

#include "engine/reflect/shape_of.h"

// Turns functions, member functions, lambdas without captures and data members into `Callable`s.
namespace orbis::detail {

// Nothing in the callable records the type of the target, so the thunk must name the same one to
// `TargetOf`. The signature is kept by address and has to outlive the callable.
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

/// A parameter that a number is handed to as it is: not a `bool`, and not one that the callee writes.
template <class P, class Bare = std::remove_cvref_t<P>>
concept TakesNumber = std::is_arithmetic_v<Bare> && !std::is_same_v<Bare, bool> && !MutableReference<P>;

// An empty list does not count, so a function without parameters has only the general thunk.
template <class... P>
concept TakesNumbers = sizeof...(P) > 0 && (TakesNumber<P> && ...);

/// Whether the number fits the parameter as the general conversion has it: an integer truncates and must be in range.
template <class P, class Bare = std::remove_cvref_t<P>>
bool NumberFits(double number) {
  if constexpr (std::is_same_v<Bare, float>) {
    // Only NaN differs from itself, so it alone is turned away here.
    return number == number;
  } else if constexpr (std::is_floating_point_v<Bare>) {
    return true;
  } else if constexpr (sizeof(Bare) < sizeof(int64_t)) {
    // The limits are widened by one and left out themselves, because the cast cuts off the
    // fraction: for `int8_t`, 127.9 and -128.9 pass, while 128 and -129 do not. NaN fails every
    // comparison.
    return number > static_cast<double>(std::numeric_limits<Bare>::min()) - 1 &&
           number < static_cast<double>(std::numeric_limits<Bare>::max()) + 1;
  } else if constexpr (std::is_signed_v<Bare>) {
    // The largest `int64_t` has no exact double and would round up to 2^63, so the limit is
    // written as that power and left out. The lower limit is exact and fits.
    return number >= -0x1p63 && number < 0x1p63;
  } else {
    // Here -0.5 passes, since it truncates to 0.
    return number > -1 && number < 0x1p64;
  }
}

template <class R, class... P, class Function>
bool ApplyNumbers(const Function& function, const double* arguments, [[maybe_unused]] void* result) {
  return [&]<size_t... I>(std::index_sequence<I...>) {
    // Every number is checked before the call, so false means that the function has not run and
    // `result` is untouched.
    if (!(NumberFits<P>(arguments[I]) && ...)) return false;
    if constexpr (std::is_void_v<R>) {
      function(static_cast<std::remove_cvref_t<P>>(arguments[I])...);
    } else {
      *static_cast<Storage<R>*>(result) = ToStorage<R>(function(static_cast<std::remove_cvref_t<P>>(arguments[I])...));
    }
    return true;
  }
  (std::index_sequence_for<P...>());
}

template <class R, class... P>
Callable StaticCallable(R (*function)(P...)) {
  Callable callable =
      MakeCallable(kSignatureOf<R, P...>, function, [](const Callable& self, void*, void** arguments, void* result) {
        // The lambda captures nothing, so that it can be a plain thunk; the function comes back
        // out of `self`.
        Apply<R, P...>(TargetOf<R (*)(P...)>(self), arguments, result);
      });
  if constexpr (TakesNumbers<P...>) {
    callable.numbers = [](const Callable& self, void*, const double* arguments, void* result) {
      return ApplyNumbers<R, P...>(TargetOf<R (*)(P...)>(self), arguments, result);
    };
    // Set for a signature of doubles throughout, such as `double(double, double)`, where
    // `NumberFits` can turn nothing away. A `float` anywhere, even as the result, rules it out.
    callable.plain = (std::is_same_v<P, double> && ...) && (std::is_void_v<R> || std::is_same_v<R, double>);
  }
  return callable;
}

/// The function or member function as a function of its parameters alone.
template <class T, class Target>
auto BoundTo(const Callable& callable, void* self) {
  // `self` must have been a `T*` before it became `void*`, as the cast back adjusts nothing.
  // `decltype(auto)` lets a returned reference stay one.
  return [target = TargetOf<Target>(callable), self](auto&&... values) -> decltype(auto) {
    if constexpr (std::is_member_function_pointer_v<Target>) {
      return (static_cast<T*>(self)->*target)(static_cast<decltype(values)>(values)...);
    } else {
      return target(*static_cast<T*>(self), static_cast<decltype(values)>(values)...);
    }
  };
}

template <class T, class Target, class R, class... P>
void CallOn(const Callable& callable, void* self, void** arguments, void* result) {
  Apply<R, P...>(BoundTo<T, Target>(callable, self), arguments, result);
}

template <class T, class Target, class R, class... P>
bool CallWithNumbersOn(const Callable& callable, void* self, const double* arguments, void* result) {
  return ApplyNumbers<R, P...>(BoundTo<T, Target>(callable, self), arguments, result);
}

template <class T, class R, class... P, class Target>
Callable MakeMemberCallable(Target target) {
  Callable callable = MakeCallable(kSignatureOf<R, P...>, target, &CallOn<T, Target, R, P...>);
  // Both entries read the same stored target and differ only in how the arguments arrive.
  if constexpr (TakesNumbers<P...>) callable.numbers = &CallWithNumbersOn<T, Target, R, P...>;
  return callable;
}

// `T` is named by the caller and may derive from `Class`, so inherited methods can be bound as
// well.
template <class T, class R, class Class, class... P>
Callable MemberCallable(R (Class::*method)(P...)) {
  return MakeMemberCallable<T, R, P...>(method);
}

// A pointer to a const method is a type of its own, which the overload above does not match.
template <class T, class R, class Class, class... P>
Callable MemberCallable(R (Class::*method)(P...) const) {
  return MakeMemberCallable<T, R, P...>(method);
}

// A free function serves as a method too: its first parameter receives the object and is left out
// of the signature.
template <class T, class R, class Self, class... P>
Callable MemberCallable(R (*function)(Self, P...)) {
  return MakeMemberCallable<T, R, P...>(function);
}

/// Leaves pointers as they are and turns a lambda into one.
template <class Function>
auto AsPointer(Function function) {
  if constexpr (std::is_class_v<Function>) {
    // The plus forces the conversion to a function pointer, which exists only for a lambda without
    // captures.
    return +function;
  } else {
    return function;
  }
}

/// Where a member lies in a `T`. In the C++ ABI of every platform we target, a data member pointer is just that.
template <class T, class Member, class Class>
ptrdiff_t OffsetIn(Member Class::*member) {
  // Converting to a member of `T` adds the offset of the base. A field of `ParticleSettings`, the
  // second base of `ParticleSystem`, thus counts from the start of the whole object.
  Member T::*const own = member;
  static_assert(sizeof own == sizeof(ptrdiff_t));
  ptrdiff_t offset = 0;
  std::memcpy(&offset, &own, sizeof offset);
  return offset;
}

// `self` must point to the start of the `T` for which the offset was taken.
template <class Member>
Member& MemberAt(const Callable& callable, void* self) {
  return Cast<Member>(static_cast<std::byte*>(self) + TargetOf<ptrdiff_t>(callable));
}

// The offset is the target, so one thunk serves all fields of the same member type.
template <class Member>
Callable FieldGetter(ptrdiff_t offset) {
  using Result = const Member&;
  return MakeCallable(kSignatureOf<Result>, offset, [](const Callable& callable, void* self, void**, void* result) {
    Cast<Storage<Result>>(result) = ToStorage<Result>(MemberAt<Member>(callable, self));
  });
}

template <class Member>
Callable FieldSetter(ptrdiff_t offset) {
  // The new value is the only argument, and the signature returns nothing, so the result pointer
  // goes unused.
  return MakeCallable(kSignatureOf<void, Member>, offset,
                      [](const Callable& callable, void* self, void** values, void*) {
                        MemberAt<Member>(callable, self) = FromStorage<Member>(values[0]);
                      });
}

}  // namespace orbis::detail
