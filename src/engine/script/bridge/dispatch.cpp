/*
 * Turns native members and callbacks into Lua functions and carries out their calls on the general
 * road. `PushBinding` keeps a copy of the binding in a userdata, with the plan of its direct call
 * behind it where one fits, and puts a guard in front if there are parameters to check. Calls that
 * the direct road refuses reach `Dispatch`, which checks self, offers the arguments to the
 * overloads through `TryInvoke` and throws through `Refuse` when none fits. `PushCallee` wraps a
 * callback in a closure that goes to `TryInvoke` alone.
 */
#include "engine/script/bridge/dispatch.h"

#include "engine/base/error.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/slots.h"
#include "engine/script/bridge/marshal.h"
#include "engine/script/bridge/proxy.h"

namespace orbis {
namespace {

/// Why the arguments did not fit: the one at `index` is no `wanted`, or one too many if that is null.
struct Mismatch {
  int index = 0;
  const Shape* wanted = nullptr;
};

// Most arguments and results are numbers, and these two spare them the general road.
[[gnu::always_inline]] inline bool TryReadArgument(LuaCore& core, lua_State* L, int index, ValueView to,
                                                   Leniency leniency) {
  if (to.shape->kind != Kind::Real) return TryRead(core, L, index, to, leniency);
  // Asking for the type first keeps out numeric strings, which `lua_tonumber` would convert: "3"
  // is no number here at any leniency.
  return lua_type(L, index) == LUA_TNUMBER && StoreReal(to, lua_tonumber(L, index));
}

int PushResult(LuaCore& core, lua_State* L, ValueView result) {
  if (result.shape->kind != Kind::Real) return Push(core, L, result);
  lua_pushnumber(L, LoadReal(result));
  return 1;
}

/// Answers the number of results, or -1 with `mismatch` filled and nothing called.
[[gnu::always_inline]] inline int TryInvoke(LuaCore& core, lua_State* L, const Callable& callable, void* self,
                                            int first, Leniency leniency, Mismatch& mismatch) {
  const Signature& signature = *callable.signature;
  const int top = lua_gettop(L);
  const size_t defaults = callable.defaults.size();
  Slots slots;
  int index = first;
  bool hasOut = false;
  for (size_t left = signature.parameters.size(); const Parameter& parameter : signature.parameters) {
    // An out-parameter may be read by its callee before it writes it.
    const ValueView slot = parameter.out ? slots.Add(*parameter.shape) : slots.AddToWrite(*parameter.shape);
    // `left` counts the parameters from this one to the end. With three parameters and two
    // defaults, the second has `left` 2 and takes default 0, and the third has `left` 1 and takes
    // default 1.
    const Any* fallback = left <= defaults ? &callable.defaults[defaults - left] : nullptr;
    if (parameter.out) {
      hasOut = true;
      // A script may hold the places of out-parameters, which also tells overloads apart that differ only in those.
      index += top - index + 1 >= static_cast<int>(left--);
      continue;
    }
    --left;
    // In the exact round a missing argument never fits, even where a default exists, so an
    // overload that takes just what was given wins over one that must be filled up. An explicit
    // nil still takes the default.
    const bool fits = (index <= top || leniency != Leniency::Exact) &&
                      (fallback && lua_isnoneornil(L, index) ? Convert(fallback->view(), slot)
                                                             : TryReadArgument(core, L, index, slot, leniency));
    // A required parameter also refuses a null that converted without trouble.
    if (!fits || (parameter.required && !slot.as<void*>())) {
      mismatch = {index, parameter.shape};
      return -1;
    }
    ++index;
  }
  if (index <= top) {
    mismatch = {index, nullptr};
    return -1;
  }

  const ValueView result = signature.result ? slots.AddToWrite(*signature.result) : ValueView();
  callable(self, slots.addresses(), result.address);
  int results = result.shape ? PushResult(core, L, result) : 0;
  // Out-parameters follow the member's own result, in the order of their declaration.
  for (size_t at = 0; hasOut && at < signature.parameters.size(); ++at) {
    if (signature.parameters[at].out) results += Push(core, L, {signature.parameters[at].shape, slots.addresses()[at]});
  }
  return results;
}

[[noreturn, gnu::noinline]] void Refuse(lua_State* L, const Binding& binding, int first, const Mismatch& mismatch) {
  const std::string member = fmt::format("{}.{}", binding.type->name, binding.member);
  // With several overloads the mismatch is merely that of the last one tried, so the message lists
  // what was given instead.
  if (binding.overloads.size() > 1) {
    std::vector<std::string> given;
    for (int index = first; index <= lua_gettop(L); ++index) given.push_back(ValueName(L, index));
    throw Error("{}: no overload takes ({})", member, fmt::join(given, ", "));
  }
  if (!mismatch.wanted) throw Error("{}: too many arguments", member);
  // Arguments are counted without self and skipped ones: for a method, stack index 2 is argument
  // 1.
  throw Error("{}: argument {}: expected {}, got {}", member, mismatch.index - first + 1, ShapeName(*mismatch.wanted),
              ValueName(L, mismatch.index));
}

void* CheckSelf(lua_State* L, const Binding& binding) {
  Proxy* proxy = Proxy::At(L, 1);
  // Three failures end in the same null: no proxy at index 1, a proxy of an unrelated type, and
  // one without an instance.
  if (void* self = proxy && proxy->type->IsA(*binding.type) ? proxy->instance() : nullptr) return self;
  throw Error("{0}.{1}: self: expected {0}, got {2}", binding.type->name, binding.member, ValueName(L, 1));
}

int CallBinding(lua_State* L, const void* data) { return Dispatch(L, *static_cast<const Binding*>(data)); }

int CallDirect(lua_State* L, const void* data) {
  const Binding& binding = *static_cast<const Binding*>(data);
  // A negative answer means that nothing was called and nothing left on the stack, so the general
  // road can begin from the same arguments.
  if (const int results = binding.direct->Call(L, binding); results >= 0) return results;
  return Dispatch(L, binding);
}

constexpr EntryRoad kGeneralRoad = kEntryRoad<Exposed<CallBinding, const void*>>;
constexpr EntryRoad kDirectRoad = kEntryRoad<Exposed<CallDirect, const void*>>;

/// Pushes the function that makes guards of this text, compiling it the first time.
void PushGuardMaker(LuaCore& core, lua_State* L, const std::string& chunk) {
  // The table maps a guard's text to its compiled maker, so bindings with equal text share one
  // compilation while each call of the maker yields a guard of its own.
  lua_rawgeti(L, LUA_REGISTRYINDEX, core.guardMakers);
  PushString(L, chunk);
  lua_rawget(L, -2);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=[native member]") != 0)
      throw Error("a guard does not compile: {}", StringAt(L, -1));
    PushString(L, chunk);
    lua_pushvalue(L, -2);
    // The table is at -4 here, below the maker, the key and the copy of the maker that this
    // stores.
    lua_rawset(L, -4);
  }
  lua_remove(L, -2);
}

/// A native callback, kept behind the closure that calls it.
struct HeldCallee {
  LuaCore* core;
  const Signature* signature;
  std::shared_ptr<Callee> callee;
};

int CallHeldCallee(lua_State* L) {
  auto* const held = static_cast<HeldCallee*>(lua_touserdata(L, lua_upvalueindex(1)));
  // The callback travels in the place of self, which lets `TryInvoke` convert and call it like any
  // member.
  const Callable callable{held->signature, [](const Callable& self, void* callee, void** arguments, void* result) {
                            static_cast<Callee*>(callee)->Call(*self.signature, arguments, result);
                          }};
  Mismatch mismatch;
  const int results = TryInvoke(*held->core, L, callable, held->callee.get(), 1, Leniency::Argument, mismatch);
  if (results < 0)
    throw Error("a native callback cannot take {} as argument {}", ValueName(L, mismatch.index), mismatch.index);
  return results;
}

}  // namespace

void PushBinding(lua_State* L, const Binding& binding) {
  // The deepest point below is six values: the held copy, the guard's maker and its four
  // arguments.
  if (!lua_checkstack(L, 8)) throw Error("Lua stack overflow");
  const size_t direct = DirectCall::SizeFor(binding);
  // Native functions are given the held copy's address.
  Binding* const held = new (lua_newuserdata(L, sizeof binding + direct)) Binding(binding);
  EntryPoints& entryPoints = binding.core->entryPoints;
  if (!direct) return lua_pushcclosure(L, entryPoints.FunctionFor(kGeneralRoad, held), 1);

  // The plan is made from the held copy, not from `binding`, because the entry point keeps the
  // address it is given. The closures below hold the userdata as an upvalue and so keep both
  // alive.
  held->direct = DirectCall::Make(*held, held + 1);
  const lua_CFunction function =
      held->direct->function() ? held->direct->function() : entryPoints.FunctionFor(kDirectRoad, held);
  if (!held->direct->guarded()) return lua_pushcclosure(L, function, 1);
  const int upvalue = lua_gettop(L);
  PushGuardMaker(*binding.core, L, held->direct->GuardChunk(binding));
  lua_pushvalue(L, upvalue);
  lua_pushcclosure(L, function, 1);
  lua_pushvalue(L, upvalue);
  // What the guard refuses comes here, which is rare enough for the upvalue to serve.
  lua_pushcclosure(L, kGeneralRoad.fromUpvalue, 1);
  lua_rawgeti(L, LUA_REGISTRYINDEX, binding.core->select);
  lua_rawgeti(L, LUA_REGISTRYINDEX, binding.core->type);
  lua_call(L, 4, 1);
  // The guard takes the userdata's place, so the function leaves exactly one value on the stack.
  lua_replace(L, upvalue);
}

int Dispatch(lua_State* L, const Binding& binding) {
  void* const self = binding.isStatic ? nullptr : CheckSelf(L, binding);
  const int first = 1 + binding.skipped + !binding.isStatic;
  Mismatch mismatch;
  // The stricter rounds only serve to choose among overloads.
  constexpr std::array kRounds{Leniency::Exact, Leniency::Typed, Leniency::Argument};
  // A single overload gets the most lenient round alone. With several, the rounds form the outer
  // loop, so an exact fit in a later overload beats a looser fit in an earlier one, and within a
  // round the first that fits is called.
  for (const Leniency leniency : std::span(kRounds).last(binding.overloads.size() > 1 ? kRounds.size() : 1)) {
    for (const Callable& overload : binding.overloads) {
      const int results = TryInvoke(*binding.core, L, overload, self, first, leniency, mismatch);
      if (results >= 0) return results;
    }
  }
  Refuse(L, binding, first, mismatch);
}

void PushCallee(LuaCore& core, lua_State* L, const Signature& signature, std::shared_ptr<Callee> callee) {
  new (lua_newuserdata(L, sizeof(HeldCallee))) HeldCallee{&core, &signature, std::move(callee)};
  // This is true only the first time in a Lua state, so the finalizer is set once and later
  // callbacks reuse the metatable.
  if (luaL_newmetatable(L, "orbis.HeldCallee")) {
    lua_pushcfunction(L, [](lua_State* state) {
      std::destroy_at(static_cast<HeldCallee*>(lua_touserdata(state, 1)));
      return 0;
    });
    lua_setfield(L, -2, "__gc");
  }
  // Attached after the holder is constructed, so the finalizer, which releases this share of the
  // callback, finds a whole object.
  lua_setmetatable(L, -2);
  lua_pushcclosure(L, Exposed<CallHeldCallee>, 1);
}

}  // namespace orbis
