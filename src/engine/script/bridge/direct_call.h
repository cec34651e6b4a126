#pragma once

#include <string>

#include "engine/script/bridge/lua_core.h"

namespace orbis {

struct Binding;

/// The road of a member with one overload whose parameters are numbers, booleans, value types and objects. A guard in
/// Lua, which the JIT compiler sees through, checks the count and the kinds of the arguments and fills in defaults; the
/// native side then reads them straight off the stack into the member's own thunk, with no rounds of overloads and no
/// slots that may own their values. Whatever either side does not take goes the general road, which alone names faults.
class DirectCall {
 public:
  /// The room that `Make` needs behind the binding, or 0 when the member takes the general road.
  static size_t SizeFor(const Binding& binding);
  /// Builds the road in `memory`, which holds `SizeFor(binding)` bytes and outlives it.
  static const DirectCall* Make(const Binding& binding, void* memory);

  /// Whether calls go through a guard: a member without parameters has nothing to check but the count.
  bool guarded() const { return m_Count > 0; }
  /// The text of a chunk that, given this road's function, the general one, `select` and `type`, answers the guard.
  std::string GuardChunk(const Binding& binding) const;
  /// Answers the number of results, or -1 with nothing called when the arguments are not for this road.
  int Call(lua_State* L, const Binding& binding) const;
  /// A native function of this road's own signature, which serves the binding by itself, or null where `Call` serves.
  /// It is the binding's own entry point where one could be made, and otherwise finds the binding in its one upvalue.
  lua_CFunction function() const { return m_Function; }

 private:
  enum class Pass : uint8_t { Double, Float, Int32, Integer, Bool, Value, Object };
  enum class Give : uint8_t { Nothing, Double, Float, Int32, Bool, Value, Other };

  struct Step {
    Pass pass;
    bool hasDefault;
    const Shape* shape;
  };

  DirectCall() = default;
  static bool Takes(const Parameter& parameter);
  static lua_CFunction FunctionFor(const Binding& binding, const DirectCall& direct);
  /// The road of a signature of `Count` numbers and a result that is a number, a boolean or nothing, for `binding`.
  /// Where `Plain`, the member is a function of doubles that is called as it is.
  template <int Count, bool IsMethod, Give Result, bool Plain = false>
  static int CallNumbers(lua_State* L, const void* data);
  /// The road of a static of `Count` numbers that makes a value, as a value type's constructor does, after `Skipped`
  /// arguments: the class, when it is called.
  template <int Count, int Skipped>
  static int MakeValue(lua_State* L, const void* data);
  /// Reads the arguments one by one as their kinds say.
  [[gnu::noinline]] int CallWithWords(lua_State* L, const Binding& binding, void* self, int first) const;
  /// Makes the call with `invoke(result)`, which answers false when it refused, and pushes the result: a number, or
  /// none, in line, and the rest through `Finish`.
  template <class Invoke>
  [[gnu::always_inline]] inline int Answer(lua_State* L, const Binding& binding, const Invoke& invoke) const;
  template <class Invoke>
  [[gnu::noinline]] int Finish(lua_State* L, const Binding& binding, const Invoke& invoke) const;
  /// Kept apart, as its slots would otherwise make every call's frame large.
  template <class Invoke>
  [[gnu::noinline]] static int PushOther(lua_State* L, const Binding& binding, const Invoke& invoke);
  /// Pushes a new value proxy of the member's result that `invoke(address)` writes, or pushes nothing and answers false
  /// when it refused.
  template <class Invoke>
  [[gnu::always_inline]] static inline bool PushNewValue(lua_State* L, const Binding& binding, const Invoke& invoke);

  Give m_Give = Give::Nothing;
  /// Whether all parameters are numbers and the member's thunk for numbers serves.
  bool m_Numbers = false;
  int m_Count = 0;
  lua_CFunction m_Function = nullptr;
  /// As many as the parameters, right behind this.
  Step* m_Steps = nullptr;
};

}  // namespace orbis
