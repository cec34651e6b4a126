/*
 * Decides when a member is bound whether Lua can call it straight off the stack, builds a plan for
 * that, and later runs such calls. `SizeFor` comes first and proves what `Make` and `GuardChunk`
 * take for granted. `Make` turns parameters into steps and the result into a `Give`, from which
 * `FunctionFor` picks a ready instantiation of `CallNumbers` or `MakeValue`, or null, and then
 * `Call` follows the plan at run time. The native side relies on the guard for counts, numbers and
 * booleans, but checks proxies itself. A refusal leaves the stack as it was, so that `Dispatch`
 * can start over with the same arguments.
 */
#include "engine/script/bridge/direct_call.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>

#include "engine/reflect/convert.h"
#include "engine/reflect/slots.h"
#include "engine/script/bridge/dispatch.h"
#include "engine/script/bridge/export.h"
#include "engine/script/bridge/marshal.h"
#include "engine/script/bridge/proxy.h"

namespace orbis {
namespace {

// Room for one scalar argument or result. Writer and reader must use the same member, which a
// step's `pass` or the call's `m_Give` settles.
union Word {
  double real;
  float single;
  int32_t int32;
  int64_t integer;
  bool flag;
  void* pointer;
};

// The order matters: a record without a type, or with a negative index, is ruled out before
// `HoldsByValue` is given the type.
bool IsValueType(const TypeInfo* type) { return type && type->index >= 0 && Proxy::HoldsByValue(*type); }

/// The default as a Lua literal, or nothing when it has none that reads back as the same value.
std::optional<std::string> Literal(const Shape& shape, const Any& fallback) {
  if (shape.kind == Kind::Bool) {
    bool flag = false;
    if (!Convert(fallback.view(), ViewOf(flag))) return std::nullopt;
    return flag ? "true" : "false";
  }
  Word word{};
  // The view gives `word` the parameter's own shape, so the default is first rounded as the
  // parameter would round it. A default of 0.1 for a float becomes the nearest float and is
  // written as 0.10000000149011612.
  const ValueView converted{&shape, &word};
  if (shape.kind != Kind::Real && shape.kind != Kind::Integer) return std::nullopt;
  if (!Convert(fallback.view(), converted)) return std::nullopt;
  const double number = LoadNumber(converted);
  // From 2^53 on, neighbouring integers share one double, so 9007199254740993 would come back as
  // 9007199254740992. Not-a-number has no literal at all.
  if (std::isnan(number) || (shape.kind == Kind::Integer && std::abs(number) >= 0x1p53)) return std::nullopt;
  // Infinity would be formatted as `inf`, which Lua reads as the name of a global, so a division
  // stands in for it.
  if (std::isinf(number)) return number > 0 ? "1/0" : "-1/0";
  // Seventeen significant digits bring any finite double back unchanged: 0.1 is written as
  // 0.10000000000000001.
  return fmt::format("{:.17g}", number);
}

}  // namespace

bool DirectCall::Takes(const Parameter& parameter) {
  const Shape& shape = *parameter.shape;
  // An out-parameter adds a result of its own, and this road pushes one result at most.
  if (parameter.out) return false;
  switch (shape.kind) {
    case Kind::Real:
    case Kind::Integer:
    case Kind::Bool:
      return true;
    case Kind::Record:
      return IsValueType(shape.type) && shape.assign;
    case Kind::Pointer:
      return shape.type->isObject;
    default:
      return false;
  }
}

size_t DirectCall::SizeFor(const Binding& binding) {
  // Choosing among overloads takes the rounds in `Dispatch`, so a member with several has no
  // direct road.
  if (binding.overloads.size() != 1) return 0;
  const Callable& callable = binding.overloads[0];
  const auto parameters = callable.signature->parameters;
  // The capacity bounds the fixed arrays in `Call` and `CallWithWords`, which are filled without a
  // further check. More defaults than parameters would make the unsigned subtraction below wrap
  // around.
  if (parameters.size() > Slots::kCapacity || callable.defaults.size() > parameters.size() ||
      !std::all_of(parameters.begin(), parameters.end(), Takes)) {
    return 0;
  }
  // Defaults belong to the last parameters: with three parameters and one default this is 2, and
  // parameter 2 pairs with default 0.
  const size_t firstDefault = parameters.size() - callable.defaults.size();
  for (size_t at = firstDefault; at < parameters.size(); ++at) {
    // The literal is tried here and thrown away so that `GuardChunk` can later dereference it
    // without a check.
    if (!Literal(*parameters[at].shape, callable.defaults[at - firstDefault])) return 0;
  }
  return sizeof(DirectCall) + parameters.size() * sizeof(Step);
}

// Takes the first overload unseen, so `SizeFor` must have answered more than 0 for the same
// binding. The binding must also stay at its address, since the function chosen at the end is made
// for that address.
const DirectCall* DirectCall::Make(const Binding& binding, void* memory) {
  const Callable& callable = binding.overloads[0];
  const Signature& signature = *callable.signature;
  auto* const direct = new (memory) DirectCall();
  direct->m_Steps = reinterpret_cast<Step*>(direct + 1);
  direct->m_Count = static_cast<int>(signature.parameters.size());
  const int firstDefault = direct->m_Count - static_cast<int>(callable.defaults.size());
  for (int at = 0; at < direct->m_Count; ++at) {
    const Shape& shape = *signature.parameters[at].shape;
    // `Pass::Bool` is the starting value and stays for booleans, the one kind that `Takes` lets
    // through and the branches below do not name.
    Step& step = *new (&direct->m_Steps[at]) Step{Pass::Bool, at >= firstDefault, &shape};
    if (shape.kind == Kind::Real) {
      step.pass = shape.size == sizeof(double) ? Pass::Double : Pass::Float;
    } else if (shape.kind == Kind::Integer) {
      // Signed four-byte integers get a bounds check in line. Other widths and unsigned ones go
      // through `StoreNumber`, which is given the shape.
      step.pass = shape.size == sizeof(int32_t) && shape.isSigned ? Pass::Int32 : Pass::Integer;
    } else if (shape.kind == Kind::Record) {
      step.pass = Pass::Value;
    } else if (shape.kind == Kind::Pointer) {
      step.pass = Pass::Object;
    }
  }

  // One boolean, value or object among the parameters turns this off, even if the member has a
  // thunk for numbers, and the call then goes through `CallWithWords`.
  direct->m_Numbers =
      callable.numbers && std::all_of(direct->m_Steps, direct->m_Steps + direct->m_Count, [](const Step& step) {
        return step.pass == Pass::Double || step.pass == Pass::Float || step.pass == Pass::Int32 ||
               step.pass == Pass::Integer;
      });

  const Shape* result = signature.result;
  if (!result) {
    direct->m_Give = Give::Nothing;
  } else if (result->kind == Kind::Real) {
    direct->m_Give = result->size == sizeof(double) ? Give::Double : Give::Float;
  } else if (result->kind == Kind::Integer && result->size == sizeof(int32_t) && result->isSigned) {
    direct->m_Give = Give::Int32;
  } else if (result->kind == Kind::Bool) {
    direct->m_Give = Give::Bool;
  } else if (result->kind == Kind::Record && IsValueType(result->type)) {
    direct->m_Give = Give::Value;
  } else {
    // Unsigned and 64-bit integers end here too, along with whatever else has no case above, and
    // are pushed by the general `Push`.
    direct->m_Give = Give::Other;
  }
  // This must come last, as the choice reads the count, `m_Numbers` and `m_Give` set above.
  direct->m_Function = FunctionFor(binding, *direct);
  return direct;
}

/// Calls a plain function of `Count` doubles.
template <int Count>
double CallPlain(const Callable& callable, const double* numbers) {
  // The index pack serves twice: `decltype(I, 0.0)` is double for each index, which spells the
  // function's type, and `numbers[I]` spells its arguments. With a `Count` of 2 this calls a
  // `double (*)(double, double)`.
  return [&]<size_t... I>(std::index_sequence<I...>) {
    using Function = double (*)(decltype(I, 0.0)...);
    Function function = nullptr;
    // The target holds the function pointer as raw bytes, and copying them out avoids reading that
    // storage through another type.
    std::memcpy(&function, callable.target.data(), sizeof function);
    return function(numbers[I]...);
  }
  (std::make_index_sequence<Count>());
}

template <int Count, bool IsMethod, DirectCall::Give Result, bool Plain>
int DirectCall::CallNumbers(lua_State* L, const void* data) {
  // Each step here is one that a hand-written function would take too: no kinds to switch on, no counts to loop over.
  const Binding& binding = *static_cast<const Binding*>(data);
  void* self = nullptr;
  if constexpr (IsMethod) {
    Proxy* proxy = Proxy::At(L, 1);
    // A wrong or missing self is left to `Dispatch`, whose `CheckSelf` throws the error that names
    // the member.
    if (!proxy || !proxy->type->IsA(*binding.type) || !(self = proxy->instance())) return Dispatch(L, binding);
  }
  const Callable& callable = binding.overloads[0];
  Word result;
  void* const place = Result == Give::Nothing ? nullptr : &result;
  if constexpr (Count == 0) {
    // Nothing guards a call without parameters, so the count is checked here.
    if (lua_gettop(L) > IsMethod) return Dispatch(L, binding);
    callable(self, nullptr, place);
  } else {
    // The guard has checked that these are numbers.
    double numbers[Count];
    // `IsMethod` counts as 1 when self sits at index 1, so a method's first number is read from
    // index 2 and a static's from index 1.
    for (int at = 0; at < Count; ++at) numbers[at] = lua_tonumber(L, 1 + IsMethod + at);
    if constexpr (Plain) {
      if constexpr (Result == Give::Nothing) {
        CallPlain<Count>(callable, numbers);
      } else {
        result.real = CallPlain<Count>(callable, numbers);
      }
    } else if (!callable.numbers(callable, self, numbers, place)) {
      // Nothing has been pushed yet, so `Dispatch` finds the same arguments and can convert them
      // afresh or name the one at fault.
      return Dispatch(L, binding);
    }
  }
  if constexpr (Result == Give::Double) {
    lua_pushnumber(L, result.real);
  } else if constexpr (Result == Give::Float) {
    lua_pushnumber(L, result.single);
  } else if constexpr (Result == Give::Int32) {
    lua_pushnumber(L, result.int32);
  } else if constexpr (Result == Give::Bool) {
    lua_pushboolean(L, result.flag);
  }
  // The comparison doubles as the number of results, 0 or 1.
  return Result != Give::Nothing;
}

template <int Count, int Skipped>
int DirectCall::MakeValue(lua_State* L, const void* data) {
  const Binding& binding = *static_cast<const Binding*>(data);
  const Callable& callable = binding.overloads[0];
  // The guard has checked that these are numbers.
  double numbers[Count];
  for (int at = 0; at < Count; ++at) numbers[at] = lua_tonumber(L, 1 + Skipped + at);
  // On refusal `PushNewValue` has already popped its proxy, so the stack handed to `Dispatch`
  // holds just the arguments.
  if (PushNewValue(L, binding, [&](void* place) { return callable.numbers(callable, nullptr, numbers, place); })) {
    return 1;
  }
  return Dispatch(L, binding);
}

lua_CFunction DirectCall::FunctionFor(const Binding& binding, const DirectCall& direct) {
  constexpr int kMostValueNumbers = 4;
  // These conditions also keep the table lookup in range: `skipped` picks one of two rows and the
  // count, from 1 to 4, one of four columns. A static with one skipped argument and three numbers
  // gets `MakeValue<3, 1>`.
  if (binding.isStatic && binding.skipped <= 1 && direct.m_Count > 0 && direct.m_Numbers &&
      direct.m_Give == Give::Value && direct.m_Count <= kMostValueNumbers) {
    const auto make = [&]<int Skipped>() {
      return std::array{kEntryRoad<Exposed<MakeValue<1, Skipped>, const void*>>,
                        kEntryRoad<Exposed<MakeValue<2, Skipped>, const void*>>,
                        kEntryRoad<Exposed<MakeValue<3, Skipped>, const void*>>,
                        kEntryRoad<Exposed<MakeValue<4, Skipped>, const void*>>};
    };
    static const std::array kValueRoads{make.operator()<0>(), make.operator()<1>()};
    return binding.core->entryPoints.FunctionFor(kValueRoads[binding.skipped][direct.m_Count - 1], &binding);
  }
  constexpr int kMostNumbers = 3;
  // A member without parameters passes whatever `m_Numbers` says, because `CallNumbers` then calls
  // the thunk itself and needs none for numbers. Null sends the binding to `Call`.
  if (binding.skipped != 0 || (direct.m_Count > 0 && !direct.m_Numbers) || direct.m_Count > kMostNumbers) {
    return nullptr;
  }
  // One function for each count, kind of call and kind of result, whatever the member: the table stays small.
  const auto make = []<int Count, bool IsMethod, Give Result, bool Plain = false>() {
    return kEntryRoad<Exposed<CallNumbers<Count, IsMethod, Result, Plain>, const void*>>;
  };
  using Row = std::array<EntryRoad, 5>;
  const auto row = [&]<int Count, bool IsMethod>() {
    // The order must be that of `Give`, whose value is used as the index into the row.
    return Row{make.operator()<Count, IsMethod, Give::Nothing>(), make.operator()<Count, IsMethod, Give::Double>(),
               make.operator()<Count, IsMethod, Give::Float>(), make.operator()<Count, IsMethod, Give::Int32>(),
               make.operator()<Count, IsMethod, Give::Bool>()};
  };
  static const std::array<std::array<Row, 2>, kMostNumbers + 1> kRoads{{
      {row.operator()<0, false>(), row.operator()<0, true>()},
      {row.operator()<1, false>(), row.operator()<1, true>()},
      {row.operator()<2, false>(), row.operator()<2, true>()},
      {row.operator()<3, false>(), row.operator()<3, true>()},
  }};
  static const std::array<std::array<EntryRoad, 2>, kMostNumbers> kPlainRoads{{
      {make.operator()<1, false, Give::Nothing, true>(), make.operator()<1, false, Give::Double, true>()},
      {make.operator()<2, false, Give::Nothing, true>(), make.operator()<2, false, Give::Double, true>()},
      {make.operator()<3, false, Give::Nothing, true>(), make.operator()<3, false, Give::Double, true>()},
  }};
  const int result = static_cast<int>(direct.m_Give);
  const EntryRoad* road = nullptr;
  if (binding.overloads[0].plain && binding.isStatic && direct.m_Count > 0) {
    road = &kPlainRoads[direct.m_Count - 1][direct.m_Give == Give::Double];
  } else if (result < static_cast<int>(Row().size())) {
    // A method of two numbers that returns a boolean is found at `kRoads[2][1][4]`. `Give::Value`
    // and `Give::Other` lie past the end of the row and get null.
    road = &kRoads[direct.m_Count][!binding.isStatic][result];
  } else {
    return nullptr;
  }
  return binding.core->entryPoints.FunctionFor(*road, &binding);
}

// Writes the guard from the steps alone, without the member's name, so members with like
// signatures and defaults get the same text. For a method that takes a number and a boolean
// defaulting to true, the test reads `select('#', ...) <= 3 and type(a0) == 'number' and type(a1)
// == 'boolean'`.
std::string DirectCall::GuardChunk(const Binding& binding) const {
  const Callable& callable = binding.overloads[0];
  std::vector<std::string> names;
  for (int at = 0; at < binding.skipped; ++at) names.push_back(fmt::format("skipped{}", at));
  if (!binding.isStatic) names.emplace_back("self");
  std::string defaults;
  // At this point `names` holds just the skipped arguments and self, so adding `m_Count` gives the
  // full number. Fewer arguments pass this test, but a missing number or boolean without a default
  // is nil and fails its type check.
  std::string checks = fmt::format("select('#', ...) <= {}", names.size() + m_Count);
  const int firstDefault = m_Count - static_cast<int>(callable.defaults.size());
  for (int at = 0; at < m_Count; ++at) {
    const std::string& name = names.emplace_back(fmt::format("a{}", at));
    const Step& step = m_Steps[at];
    if (step.hasDefault) {
      // Defaults are filled in before the checks run, and only in the locals, so `general(...)`
      // still receives what the script passed.
      defaults += fmt::format("  if {0} == nil then {0} = {1} end\n", name,
                              *Literal(*step.shape, callable.defaults[at - firstDefault]));
    }
    if (step.pass == Pass::Bool) {
      checks += fmt::format(" and type({}) == 'boolean'", name);
    } else if (step.pass != Pass::Value && step.pass != Pass::Object) {
      // Values and objects get no check in Lua, where `type` could only say that they are
      // userdata. `CallWithWords` looks at their proxies.
      checks += fmt::format(" and type({}) == 'number'", name);
    }
  }
  const std::string list = fmt::format("{}", fmt::join(names, ", "));
  return fmt::format(R"(local direct, general, select, type = ...
return function(...)
{}{}  if {} then return direct({}) end
  return general(...)
end)",
                     names.empty() ? "" : fmt::format("  local {} = ...\n", list), defaults, checks, list);
}

int DirectCall::Call(lua_State* L, const Binding& binding) const {
  void* self = nullptr;
  if (!binding.isStatic) {
    Proxy* proxy = Proxy::At(L, 1);
    if (!proxy || !proxy->type->IsA(*binding.type) || !(self = proxy->instance())) return -1;
  }
  // Index of the first real argument: 2 for a method, and also 2 for a static with one skipped
  // argument.
  const int first = 1 + binding.skipped + !binding.isStatic;
  // The guard has checked the count and the kinds, and filled in the defaults.
  const Callable& callable = binding.overloads[0];
  if (!guarded()) {
    // No guard stands before this call, so an argument at or past `first` is one too many.
    if (lua_gettop(L) >= first) return -1;
    return Answer(L, binding, [&](void* place) {
      callable(self, nullptr, place);
      return true;
    });
  }
  if (!m_Numbers) return CallWithWords(L, binding, self, first);
  double numbers[Slots::kCapacity];
  for (int at = 0; at < m_Count; ++at) numbers[at] = lua_tonumber(L, first + at);
  return Answer(L, binding, [&](void* place) { return callable.numbers(callable, self, numbers, place); });
}

int DirectCall::CallWithWords(lua_State* L, const Binding& binding, void* self, int first) const {
  const Callable& callable = binding.overloads[0];
  Word values[Slots::kCapacity];
  void* addresses[Slots::kCapacity];
  for (int at = 0; at < m_Count; ++at) {
    const int index = first + at;
    Word& value = values[at];
    addresses[at] = &value;
    switch (m_Steps[at].pass) {
      case Pass::Double:
        value.real = lua_tonumber(L, index);
        break;
      case Pass::Float: {
        const double number = lua_tonumber(L, index);
        // Not-a-number is refused in single precision.
        if (number != number) return -1;
        value.single = static_cast<float>(number);
        break;
      }
      case Pass::Int32: {
        const double number = lua_tonumber(L, index);
        // A fraction is truncated, so these bounds are those of the integers that fit.
        if (!(number > -0x1p31 - 1 && number < 0x1p31)) return -1;
        value.int32 = static_cast<int32_t>(number);
        break;
      }
      case Pass::Integer:
        if (!StoreNumber({m_Steps[at].shape, &value}, lua_tonumber(L, index))) return -1;
        break;
      case Pass::Bool:
        value.flag = lua_toboolean(L, index) != 0;
        break;
      case Pass::Value: {
        // The member gets the proxy's own value to copy, which spares a copy of ours.
        Proxy* proxy = Proxy::At(L, index);
        // A value must be of exactly the parameter's type, since its bytes are handed over as they
        // are. An object may be of a derived type, as `IsA` below allows.
        if (!proxy || proxy->type != m_Steps[at].shape->type || proxy->holds != Proxy::Holds::Value) return -1;
        // The address points into the proxy's userdata, which stays alive for the call because the
        // argument is still on the Lua stack.
        addresses[at] = proxy->instance();
        break;
      }
      case Pass::Object: {
        Proxy* proxy = Proxy::At(L, index);
        if (!proxy || proxy->holds != Proxy::Holds::Object || !proxy->type->IsA(*m_Steps[at].shape->type)) return -1;
        // The thunk is given the address of the pointer, not the pointer, and an object whose
        // instance is gone is refused before that.
        if (!(value.pointer = proxy->instance())) return -1;
        break;
      }
    }
  }
  return Answer(L, binding, [&](void* result) {
    callable(self, addresses, result);
    return true;
  });
}

template <class Invoke>
int DirectCall::Answer(lua_State* L, const Binding& binding, const Invoke& invoke) const {
  // Most calls give a number or nothing, so those are pushed here and the rest out of line.
  Word result;
  switch (m_Give) {
    case Give::Nothing:
      return invoke(nullptr) ? 0 : -1;
    case Give::Double:
      if (!invoke(&result)) return -1;
      lua_pushnumber(L, result.real);
      return 1;
    case Give::Float:
      if (!invoke(&result)) return -1;
      lua_pushnumber(L, result.single);
      return 1;
    default:
      return Finish(L, binding, invoke);
  }
}

template <class Invoke>
int DirectCall::Finish(lua_State* L, const Binding& binding, const Invoke& invoke) const {
  Word result;
  switch (m_Give) {
    case Give::Int32:
      if (!invoke(&result)) return -1;
      lua_pushnumber(L, result.int32);
      return 1;
    case Give::Bool:
      if (!invoke(&result)) return -1;
      lua_pushboolean(L, result.flag);
      return 1;
    case Give::Value:
      return PushNewValue(L, binding, invoke) ? 1 : -1;
    default:
      break;
  }
  return PushOther(L, binding, invoke);
}

template <class Invoke>
bool DirectCall::PushNewValue(lua_State* L, const Binding& binding, const Invoke& invoke) {
  // Made before the call so that the member writes its result in place; a fault leaves it to the collector.
  const TypeInfo& type = *binding.overloads[0].signature->result->type;
  // The proxy and its value share one userdata, with the value's bytes right behind the proxy.
  Proxy& proxy =
      *new (lua_newuserdata(L, sizeof(Proxy) + type.shape->size)) Proxy{Proxy::kSeal, &type, Proxy::Holds::Value};
  PushMetatable(*binding.core, L, type);
  lua_setmetatable(L, -2);
  // The value is constructed before the call so that the member writes into a live object, and one
  // that is refused and popped is still whole when it is collected.
  type.shape->construct(proxy.instance());
  if (invoke(proxy.instance())) return true;
  lua_pop(L, 1);
  return false;
}

template <class Invoke>
int DirectCall::PushOther(lua_State* L, const Binding& binding, const Invoke& invoke) {
  // The slots hold the result until `Push` has turned it into a Lua value, and release it on
  // return.
  Slots slots;
  const ValueView value = slots.AddToWrite(*binding.overloads[0].signature->result);
  return invoke(value.address) ? Push(*binding.core, L, value) : -1;
}

}  // namespace orbis
