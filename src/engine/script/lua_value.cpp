/*
 * Reads, writes, calls and resumes Lua values from native code. Most operations follow one path:
 * slot() throws for an empty handle, an Entry opens access to the state, the held value is pushed,
 * and the work is done at positions relative to the top or to L.base(). Table access stays raw
 * unless a metatable may have a say, in which case it goes through a protected call, as
 * metamethods run scripts that can fail. ResumeEach enters the state once for a whole batch of
 * coroutines.
 */
#include "engine/script/lua_value.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/reflect/convert.h"
#include "engine/script/bridge/marshal.h"
#include "engine/script/bridge/proxy.h"
#include "engine/script/resume_each.h"

namespace orbis {
namespace {

bool HasMetatable(lua_State* L, int index) {
  if (!lua_getmetatable(L, index)) return false;
  lua_pop(L, 1);
  return true;
}

/// Calls a function that may run metamethods on everything that the entry has pushed.
void CallProtected(LuaCore& core, const LuaCore::Entry& L, lua_CFunction function) {
  lua_pushcfunction(L, function);
  // The function must lie below its arguments. With a table and a key pushed, the top becomes base
  // + 3, and the next line counts two arguments.
  lua_insert(L, L.base() + 1);
  core.ProtectedCall(lua_gettop(L) - L.base() - 1, 1);
}

void PushArguments(LuaCore& core, lua_State* L, std::span<const ValueView> arguments) {
  for (const ValueView& argument : arguments) {
    // Checked for every argument, because their number has no fixed bound.
    if (!lua_checkstack(L, LUA_MINSTACK)) throw Error("too many arguments for a Lua function");
    Push(core, L, argument);
  }
}

bool IsSuspended(lua_State* thread) {
  lua_Debug frame;
  const int status = lua_status(thread);
  // Status 0 covers three cases. A coroutine not yet started has its function on the stack and no
  // active frame, a running one has a frame, and a finished one has an empty stack.
  return status == LUA_YIELD || (status == 0 && lua_gettop(thread) > 0 && !lua_getstack(thread, 0, &frame));
}

/// For a coroutine that is kept from the collector, inside an entry to its state.
bool ResumeHeld(lua_State* L, const LuaSlot& held) {
  auto* const thread = static_cast<lua_State*>(const_cast<void*>(held.identity));
  if (!IsSuspended(thread)) throw Error("a coroutine that is not suspended cannot be resumed");
  const int status = lua_resume(thread, 0);
  // Statuses above LUA_YIELD are errors; 0 means that the coroutine has finished.
  if (status > LUA_YIELD) throw Error(DescribeError(L, thread, -1, 0));
  // Drops whatever was yielded or returned. This also leaves a finished coroutine with the empty
  // stack by which IsSuspended tells it from a new one.
  lua_settop(thread, 0);
  return status == LUA_YIELD;
}

}  // namespace

void LuaTableRef::Read(ValueView key, ValueView out) const {
  LuaCore& core = *slot().core;
  const LuaCore::Entry L(core);
  core.PushHandle(L, *this);
  Push(core, L, key);
  // lua_rawget uses up this copy, so the table and the key are still in place for the second
  // lookup below.
  lua_pushvalue(L, -1);
  lua_rawget(L, -3);
  // A metatable matters only when the raw lookup finds nothing. The nil is popped first, which
  // leaves just the two arguments for lua_gettable.
  if (lua_isnil(L, -1) && HasMetatable(L, -3)) {
    lua_pop(L, 1);
    CallProtected(core, L, [](lua_State* state) { return lua_gettable(state, 1), 1; });
  }
  try {
    orbis::Read(core, L, -1, out);
  } catch (const Error& error) {
    std::string name;
    // A key that has no text form lets the original error pass unchanged.
    if (!Convert(key, ViewOf(name))) throw;
    throw Error("\"{}\": {}", name, error.what());
  }
}

void LuaTableRef::Write(ValueView key, ValueView value) const {
  LuaCore& core = *slot().core;
  const LuaCore::Entry L(core);
  core.PushHandle(L, *this);
  Push(core, L, key);
  // Lua raises an error for a nil or NaN key, and lua_rawset below runs outside a protected call.
  // The 0 keeps keys of other types out of the NaN test.
  if (lua_isnil(L, -1) || std::isnan(lua_type(L, -1) == LUA_TNUMBER ? lua_tonumber(L, -1) : 0)) {
    throw Error("a table's key cannot be {}", ValueName(L, -1));
  }
  Push(core, L, value);
  // Keeps the table, the key and one value, even if the value was pushed as several.
  lua_settop(L, L.base() + 3);
  if (!HasMetatable(L, -3)) return lua_rawset(L, -3);
  CallProtected(core, L, [](lua_State* state) { return lua_settable(state, 1), 0; });
}

int LuaTableRef::length() const {
  const LuaCore::Entry L(*slot().core);
  slot().core->PushHandle(L, *this);
  return static_cast<int>(lua_objlen(L, -1));
}

void LuaTableRef::ForEach(const std::function<void(const LuaValue&, const LuaValue&)>& visit) const {
  // Gathered first: `visit` may run scripts, and a walk that they derail would raise an error with nothing to catch it.
  std::vector<std::pair<LuaValue, LuaValue>> entries;
  {
    LuaCore& core = *slot().core;
    const LuaCore::Entry L(core);
    core.PushHandle(L, *this);
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) entries.emplace_back(core.ToValue(L, -2), core.ToValue(L, -1));
  }
  // The visits go through the gathered copy, so entries that `visit` adds or removes do not change
  // what is visited.
  for (const auto& entry : entries) visit(entry.first, entry.second);
}

void LuaFunctionRef::CallWith(std::span<const ValueView> arguments, ValueView result) const {
  LuaCore& core = *slot().core;
  const LuaCore::Entry L(core);
  core.PushHandle(L, *this);
  PushArguments(core, L, arguments);
  const bool several = result.shape && result.shape->kind == Kind::Tuple;
  // Lua pads missing results with nil and drops surplus ones, so a tuple of three parts finds
  // exactly three slots. They start at base + 1, where the function was.
  core.ProtectedCall(lua_gettop(L) - L.base() - 1, several ? std::ssize(result.shape->signature->parameters) : 1);
  if (result.shape) Read(core, L, L.base() + 1, result);
}

std::vector<LuaValue> LuaFunctionRef::Invoke(std::span<const LuaValue> arguments) const {
  LuaCore& core = *slot().core;
  const LuaCore::Entry L(core);
  core.PushHandle(L, *this);
  // Pushed one by one so that each passes the room check in PushArguments.
  for (const LuaValue& argument : arguments) PushArguments(core, L, std::array{argument.view()});
  core.ProtectedCall(lua_gettop(L) - L.base() - 1, LUA_MULTRET);
  std::vector<LuaValue> results;
  for (int index = L.base() + 1; index <= lua_gettop(L); ++index) results.push_back(core.ToValue(L, index));
  return results;
}

bool LuaThreadRef::suspended() const {
  return *this && IsSuspended(static_cast<lua_State*>(const_cast<void*>(identity())));
}

bool LuaThreadRef::Resume() const {
  const LuaSlot& held = slot();
  const LuaCore::Entry L(*held.core);
  // On the stack, in case the coroutine drops the last handle to itself.
  lua_rawgeti(L, LUA_REGISTRYINDEX, held.ref);
  return ResumeHeld(L, held);
}

void ResumeEach(std::vector<LuaThreadRef>& threads, void (*before)(const LuaThreadRef& thread)) {
  const auto open =
      std::find_if(threads.begin(), threads.end(), [](const LuaThreadRef& thread) { return bool(thread); });
  if (open == threads.end()) return threads.clear();

  // A pointer of its own, because a coroutine may close the state or drop the last handle to it
  // during the loop.
  const std::shared_ptr<LuaCore> core = LuaCore::SlotOf(*open)->core;
  const LuaCore::Entry L(*core);
  // Only a coroutine that yields again stays in the list. Finished ones, empty handles and those
  // of another state are removed.
  std::erase_if(threads, [&](const LuaThreadRef& thread) {
    const LuaSlot* held = LuaCore::SlotOf(thread);
    if (before) before(thread);
    bool waits = false;
    // Openness is tested anew each time, as `before` or an earlier coroutine may have closed the
    // state. If resuming throws, the assignment does not happen and `waits` stays false.
    Guarded([&] { waits = held && held->core == core && core->open() && ResumeHeld(L, *held); });
    return !waits;
  });
}

// An enumeration's value may be held natively or as a proxy inside Lua. A native number without a
// name gives null.
const EnumValue* LuaValue::enumValue() const {
  if (const Any* native = If<Any>(); native && native->shape->kind == Kind::Enum) {
    return native->shape->type->FindValue(LoadInteger(native->view()));
  }
  const LuaHandle* handle = If<LuaHandle>();
  if (!handle || !*handle) return nullptr;
  const LuaCore::Entry L(*handle->slot().core);
  handle->slot().core->PushHandle(L, *handle);
  Proxy* proxy = Proxy::At(L, -1);
  return proxy && proxy->holds == Proxy::Holds::Enum ? proxy->payload<const EnumValue*>() : nullptr;
}

std::string LuaValue::ToString() const {
  if (isNil()) return "nil";
  if (const bool* flag = If<bool>()) return *flag ? "true" : "false";
  // Fourteen significant digits are Lua's own format for numbers, so 3.0 reads "3".
  if (const double* number = If<double>()) return fmt::format("{:.14g}", *number);
  if (const std::string* text = If<std::string>()) return *text;
  if (const EnumValue* named = enumValue()) return named->name;
  if (const LuaHandle* held = handle()) {
    // The handle is tested again because its state may have closed, and vm() would then throw.
    return *held ? held->vm().globals().Get<LuaFunctionRef>("tostring").Call<std::string>(*this) : "nil";
  }
  return view().shape->kind == Kind::Integer ? std::to_string(LoadInteger(view())) : ShapeName(*view().shape);
}

ValueView LuaValue::view() const {
  return std::visit(
      []<class T>(const T& value) -> ValueView {
        if constexpr (std::is_same_v<T, Any>) {
          return value.view();
        } else if constexpr (std::is_same_v<T, LuaHandle>) {
          // Handles of every kind are pushed alike.
          return {&kShapeOf<LuaTableRef>, const_cast<T*>(&value)};
        } else {
          return ViewOf(value);
        }
      },
      m_Value);
}

const LuaHandle* LuaValue::handle() const {
  // Goes by the kind of the view, so a handle kept inside an Any is found as well.
  const Kind kind = view().shape->kind;
  const bool isHandle = kind == Kind::ScriptTable || kind == Kind::ScriptFunction || kind == Kind::ScriptThread;
  return isHandle ? &view().as<LuaHandle>() : nullptr;
}

bool LuaValue::ConvertTo(ValueView out) const {
  if (out.shape->kind == Kind::ScriptValue) return Convert(ViewOf(*this), out);
  if (const std::string* text = If<std::string>(); text && out.shape->kind == Kind::Integer) {
    // The same rule as in TryReadInteger: decimal text stands only for 64-bit integers.
    return out.shape->size == sizeof(int64_t) && StoreDecimal(out, *text);
  }
  const LuaHandle* held = handle();
  // Values that are not handles convert without entering the Lua state, so they still work after
  // it has closed.
  if (!held) return Convert(view(), out);
  if (!*held) return false;
  LuaCore& core = *held->slot().core;
  const LuaCore::Entry L(core);
  core.PushHandle(L, *held);
  return TryRead(core, L, lua_gettop(L), out, Leniency::Typed);
}

void LuaValue::Require(ValueView out) const {
  // The precision cuts the value's text to 60 characters, so a long string does not flood the
  // message.
  if (!ConvertTo(out)) throw Error("invalid cast: expected {}, got {:.60}", ShapeName(*out.shape), ToString());
}

}  // namespace orbis
