/*
 * Moves values between native memory and Lua stack slots by switching on the kind of their shape,
 * in Push for one direction and TryRead for the other. Both recurse for what lists, maps and
 * optionals contain, and leave instances and enumeration values to proxies. A misfit travels up
 * through the readers as a plain false, and the output may by then be partly filled; Read is the
 * one that turns it into an error. Positions on the stack are counted from a remembered top,
 * because one Push may add several slots.
 */
#include "engine/script/bridge/marshal.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/slots.h"
#include "engine/reflect/type_registry.h"
#include "engine/script/bridge/dispatch.h"
#include "engine/script/bridge/proxy.h"

namespace orbis {
namespace {

// Lua does not grow its stack on a push, so each nested container reserves slots of its own. A map
// being read needs three for itself (key, value and a copy of the key), and the rest is for
// handling what it contains.
constexpr int kRoomPerLevel = 12;

/// A Lua function that native code holds as a `std::function`. Once its state has closed, calling it does nothing.
struct ScriptCallee : Callee {
  void Call(const Signature& signature, void** arguments, void* result) const override {
    // Without this test CallWith would throw through slot() once the state has closed.
    if (!function) return;
    std::array<ValueView, Slots::kCapacity> views;
    size_t count = 0;
    // The views refer to the caller's arguments without copying them. `at` throws when a signature
    // has more parameters than the array has places.
    for (const Parameter& parameter : signature.parameters) views.at(count++) = {parameter.shape, *arguments++};
    function.CallWith(std::span(views).first(count), {signature.result, result});
  }

  LuaFunctionRef function;
};

void MakeRoom(lua_State* L) {
  if (!lua_checkstack(L, kRoomPerLevel)) throw Error("Lua stack overflow");
}

void PushInteger(lua_State* L, ValueView value) {
  const double number = LoadNumber(value);
  // A double holds every integer below 2^53 exactly. The bound itself is left out because
  // 9007199254740993 rounds down to 2^53 and would look the same here.
  if (std::abs(number) < 0x1p53) return lua_pushnumber(L, number);
  // A Lua number would change the last digits of such an id.
  const int64_t integer = LoadInteger(value);
  // An unsigned value above the signed range sits in the int64_t as a negative number, and the
  // cast brings it back: -1 becomes 18446744073709551615. TryReadInteger accepts such text for
  // 64-bit integers, so an id survives the round trip.
  PushString(L, value.shape->isSigned ? std::to_string(integer) : std::to_string(static_cast<uint64_t>(integer)));
}

// A bare pointer says nothing about ownership, so the way to hold the instance is chosen here: an
// object by a reference, an instance that a shared pointer already owns by that pointer, and
// anything else by a copy, whose changes in Lua do not reach the original.
void PushPointer(LuaCore& core, lua_State* L, const TypeInfo& declared, void* instance) {
  if (!instance) return lua_pushnil(L);
  if (declared.isObject) return PushObject(core, L, static_cast<Object*>(instance));
  const TypeInfo& type = declared.MostDerived(instance);
  if (auto shared = type.shareExisting ? type.shareExisting(instance) : nullptr)
    return PushShared(core, L, type, shared);
  PushCopy(core, L, type, instance);
}

void PushList(LuaCore& core, lua_State* L, ValueView list) {
  MakeRoom(L);
  const auto count = static_cast<int>(list.shape->count(list.address));
  lua_createtable(L, count, 0);
  const int table = lua_gettop(L);
  for (int index = 0; index < count; ++index) {
    Push(core, L, {list.shape->element, list.shape->at(list.address, index)});
    // An element may push several values, as a tuple does. Cutting back to one slot above the
    // table keeps the first of them, and lua_rawseti then takes it off again.
    lua_settop(L, table + 1);
    lua_rawseti(L, table, index + 1);
  }
}

void PushMap(LuaCore& core, lua_State* L, ValueView map) {
  MakeRoom(L);
  lua_newtable(L);
  const int table = lua_gettop(L);
  map.shape->forEach(map.address, [&](const void* key, const void* value) {
    Push(core, L, {map.shape->key, const_cast<void*>(key)});
    Push(core, L, {map.shape->element, const_cast<void*>(value)});
    // Leaves exactly the key at table + 1 and the value at table + 2, whatever the second Push
    // added.
    lua_settop(L, table + 2);
    // Lua raises an error for a nil key, so an entry whose key comes out as nil, such as a
    // destroyed object, is left out. The settop below then clears the unused pair.
    if (!lua_isnil(L, table + 1)) lua_rawset(L, table);
    lua_settop(L, table);
  });
}

void PushFunction(LuaCore& core, lua_State* L, ValueView function) {
  const auto callee = std::static_pointer_cast<Callee>(function.shape->getShared(function.address));
  if (!callee) return lua_pushnil(L);
  // A function that came from Lua goes back as that same function, not as a wrapper around a
  // wrapper, so a script can still compare it with its own.
  if (const auto* script = dynamic_cast<ScriptCallee*>(callee.get())) return core.PushHandle(L, script->function);
  PushCallee(core, L, *function.shape->signature, callee);
}

bool TryReadInteger(lua_State* L, int index, ValueView to, Leniency leniency) {
  if (lua_type(L, index) == LUA_TNUMBER) {
    const double number = lua_tonumber(L, index);
    // With Exact, 2.5 fails here, and so does NaN, being unequal to itself. Otherwise StoreNumber
    // alone decides.
    return (leniency != Leniency::Exact || number == std::trunc(number)) && StoreNumber(to, number);
  }
  // From here on come the substitutes for a number: decimal text and the number behind an
  // enumeration's proxy.
  if (leniency == Leniency::Exact) return false;
  if (lua_type(L, index) == LUA_TSTRING)
    return to.shape->size == sizeof(int64_t) && StoreDecimal(to, StringAt(L, index));
  Proxy* proxy = Proxy::At(L, index);
  return proxy && proxy->type->isEnum && StoreInteger(to, proxy->payload<const EnumValue*>()->value);
}

bool TryReadEnum(lua_State* L, int index, ValueView to, Leniency leniency) {
  const TypeInfo& type = *to.shape->type;
  const EnumValue* value = nullptr;
  if (Proxy* proxy = Proxy::At(L, index)) {
    // A proxy of another enumeration leaves `value` null and fails, although TryReadInteger would
    // take its number for a plain integer.
    if (proxy->type == &type) value = proxy->payload<const EnumValue*>();
  } else if (leniency != Leniency::Exact && lua_type(L, index) == LUA_TSTRING) {
    // Text is used up by this branch, so "3" is looked up as a name and does not reach the number
    // branch below.
    value = type.FindValue(StringAt(L, index));
  } else if (int64_t number = 0; leniency != Leniency::Exact && TryReadInteger(L, index, ViewOf(number), leniency)) {
    // Only numbers with a name, as native code may look an enumeration's value up in a table.
    value = type.FindValue(number);
  }
  return value && StoreInteger(to, value->value);
}

bool TryReadInstance(lua_State* L, int index, ValueView to) {
  Proxy* proxy = Proxy::At(L, index);
  const Shape& shape = *to.shape;
  // Nil or a missing argument fits a pointer or a reference, which stays null as it was
  // constructed. A record has no null state, so it needs a proxy.
  if (!proxy) return lua_isnoneornil(L, index) && shape.kind != Kind::Record;
  void* instance = proxy->instance();
  // An object's own type is asked as well, because a transform may have become another kind since it was pushed.
  if (!proxy->type->IsA(*shape.type) &&
      !(instance && proxy->type->isObject && static_cast<Object*>(instance)->type().IsA(*shape.type))) {
    return false;
  }
  // This comes before the test for a null instance, so a reference to a destroyed object can still
  // be handed on, while the other kinds need a live instance.
  if (shape.kind == Kind::ObjectRef) {
    to.as<RefBase>() = proxy->payload<RefBase>();
  } else if (!instance) {
    return false;
  } else if (shape.kind == Kind::Pointer) {
    // The pointer is borrowed. For a proxy that holds its value it points into the userdata
    // itself, so it is good only while that proxy is alive.
    to.as<void*>() = instance;
  } else if (shape.kind == Kind::Record && shape.assign) {
    shape.assign(to.address, instance);
  } else if (shape.kind == Kind::Shared && proxy->holds == Proxy::Holds::Shared) {
    shape.setShared(to.address, proxy->payload<std::shared_ptr<void>>());
  } else {
    return false;
  }
  return true;
}

// Accepts a type's name or its class table. The registry's table of classes is keyed by the class
// table itself; an unknown one yields nil, which lua_touserdata turns into null. Other values
// leave `to` null as constructed, and the last line refuses them.
bool TryReadType(LuaCore& core, lua_State* L, int index, ValueView to) {
  if (lua_type(L, index) == LUA_TSTRING) {
    to.as<const void*>() = TypeRegistry::global().Find(StringAt(L, index));
  } else if (lua_istable(L, index)) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, core.classes);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    to.as<const void*>() = lua_touserdata(L, -1);
    lua_pop(L, 2);
  }
  return to.as<const void*>() != nullptr;
}

bool TryReadList(LuaCore& core, lua_State* L, int index, ValueView to, Leniency leniency) {
  MakeRoom(L);
  const Shape& shape = *to.shape;
  const size_t count = lua_objlen(L, index);
  // A table of a few dozen far-flung keys can claim a length of billions.
  constexpr size_t kLongestList = 1 << 22;
  // Lengths above 4194304 are refused before the list is resized. The elements are then read in
  // place, so a misfit leaves the list at full length with only the earlier ones set.
  if (count > kLongestList || !shape.resize(to.address, count)) return false;
  for (size_t at = 0; at < count; ++at) {
    // A hole in the table arrives as nil, which fits an optional or a pointer but not an integer.
    lua_rawgeti(L, index, static_cast<int>(at + 1));
    const bool fits = TryRead(core, L, lua_gettop(L), {shape.element, shape.at(to.address, at)}, leniency);
    lua_pop(L, 1);
    if (!fits) return false;
  }
  return true;
}

bool TryReadMap(LuaCore& core, lua_State* L, int index, ValueView to, Leniency leniency) {
  MakeRoom(L);
  const int top = lua_gettop(L);
  // At each turn the key lies at top + 1 and the value at top + 2. Cutting back to top + 1 leaves
  // the key that lua_next needs to find the next entry; after the last one it pops that key as
  // well.
  for (lua_pushnil(L); lua_next(L, index); lua_settop(L, top + 1)) {
    // Made anew for every entry, so each key is read into a freshly constructed value as TryRead
    // requires.
    Slots slots;
    const ValueView key = slots.Add(*to.shape->key);
    // From a copy, since reading a number as a string changes it in place and would derail the walk.
    lua_pushvalue(L, top + 1);
    // The key is read before `insert` runs, so a key that does not fit adds no entry. A value that
    // does not fit leaves its entry behind in the map.
    if (!TryRead(core, L, top + 3, key, leniency) ||
        !TryRead(core, L, top + 2, {to.shape->element, to.shape->insert(to.address, key.address)}, leniency)) {
      lua_settop(L, top);
      return false;
    }
  }
  return true;
}

// Nil or a missing argument also counts as a fit and leaves the handle as it was.
bool TryReadHandle(LuaCore& core, lua_State* L, int index, int wanted, LuaHandle& handle) {
  if (lua_type(L, index) == wanted) core.Hold(L, index, handle);
  return lua_type(L, index) == wanted || lua_isnoneornil(L, index);
}

}  // namespace

int Push(LuaCore& core, lua_State* L, ValueView value) {
  const Shape& shape = *value.shape;
  switch (shape.kind) {
    case Kind::Nil:
    case Kind::Event:
      lua_pushnil(L);
      break;
    case Kind::Bool:
      lua_pushboolean(L, value.as<bool>());
      break;
    case Kind::Integer:
      PushInteger(L, value);
      break;
    case Kind::Real:
      lua_pushnumber(L, LoadNumber(value));
      break;
    case Kind::Enum: {
      const EnumValue* named = shape.type->FindValue(LoadInteger(value));
      // A number without a name has no proxy to stand for it and is pushed as a plain integer.
      named ? PushEnumValue(core, L, *named) : PushInteger(L, value);
      break;
    }
    case Kind::String:
      PushString(L, value.as<std::string>());
      break;
    case Kind::StringView:
      PushString(L, value.as<std::string_view>());
      break;
    case Kind::Record:
      PushCopy(core, L, *shape.type, value.address);
      break;
    case Kind::ObjectRef:
      PushObject(core, L, value.as<RefBase>().object());
      break;
    case Kind::Pointer:
      PushPointer(core, L, *shape.type, value.as<void*>());
      break;
    case Kind::Shared:
      PushShared(core, L, *shape.type, shape.getShared(value.address));
      break;
    case Kind::Type:
      // A type travels as its name, which TryReadType looks up again on the way back.
      value.as<void*>() ? PushString(L, static_cast<TypeInfo*>(value.as<void*>())->name) : lua_pushnil(L);
      break;
    case Kind::List:
      PushList(core, L, value);
      break;
    case Kind::Map:
      PushMap(core, L, value);
      break;
    case Kind::Optional:
      // Passes on the inner count, since the element may itself push several values.
      if (shape.count(value.address) > 0) return Push(core, L, {shape.element, shape.at(value.address, 0)});
      lua_pushnil(L);
      break;
    case Kind::Tuple: {
      int count = 0;
      for (size_t index = 0; const Parameter& part : shape.signature->parameters) {
        // The parts stay on the stack together, so room is needed for each part and not once for
        // the tuple.
        MakeRoom(L);
        count += Push(core, L, {part.shape, shape.at(value.address, index++)});
      }
      return count;
    }
    case Kind::Function:
      PushFunction(core, L, value);
      break;
    case Kind::ScriptTable:
    case Kind::ScriptFunction:
    case Kind::ScriptThread:
      core.PushHandle(L, value.as<LuaHandle>());
      break;
    case Kind::ScriptValue:
      return Push(core, L, value.as<LuaValue>().view());
  }
  return 1;
}

// `index` must be absolute: the container readers use it again after pushing values of their own,
// which would shift a negative one.
bool TryRead(LuaCore& core, lua_State* L, int index, ValueView to, Leniency leniency) {
  const Shape& shape = *to.shape;
  const int type = lua_type(L, index);
  // A missing argument has the type LUA_TNONE, which is -1 and lies below LUA_TNIL at 0, so both
  // count as nil.
  const bool isNil = type <= LUA_TNIL;
  switch (shape.kind) {
    case Kind::Bool:
      // Written before the type is checked, so `to` changes even when the answer is false.
      to.as<bool>() = lua_toboolean(L, index);
      return type == LUA_TBOOLEAN;
    case Kind::Integer:
      return TryReadInteger(L, index, to, leniency);
    case Kind::Real:
      // Numeric text does not pass for a real at any leniency.
      return type == LUA_TNUMBER && StoreNumber(to, lua_tonumber(L, index));
    case Kind::Enum:
      return TryReadEnum(L, index, to, leniency);
    case Kind::String:
    case Kind::StringView:
      if (type != LUA_TSTRING && (type != LUA_TNUMBER || leniency != Leniency::Argument)) return false;
      return Convert(ViewOf(StringAt(L, index)), to);
    case Kind::Record:
    case Kind::ObjectRef:
    case Kind::Pointer:
    case Kind::Shared:
      return TryReadInstance(L, index, to);
    case Kind::Type:
      return TryReadType(core, L, index, to);
    case Kind::List:
      return type == LUA_TTABLE && TryReadList(core, L, index, to, leniency);
    case Kind::Map:
      return type == LUA_TTABLE && TryReadMap(core, L, index, to, leniency);
    case Kind::Optional:
      // Nil leaves the optional empty. Anything else first makes the element, then reads into it
      // in place.
      return isNil || (shape.resize(to.address, 1) &&
                       TryRead(core, L, index, {shape.element, shape.at(to.address, 0)}, leniency));
    case Kind::Function:
      if (type == LUA_TFUNCTION) {
        const auto callee = std::make_shared<ScriptCallee>();
        core.Hold(L, index, callee->function);
        // The pointer must be a Callee before its type is erased, because PushFunction casts the
        // erased pointer back to exactly that.
        shape.setShared(to.address, std::static_pointer_cast<Callee>(callee));
      }
      return isNil || type == LUA_TFUNCTION;
    case Kind::ScriptTable:
      return TryReadHandle(core, L, index, LUA_TTABLE, to.as<LuaHandle>());
    case Kind::ScriptFunction:
      return TryReadHandle(core, L, index, LUA_TFUNCTION, to.as<LuaHandle>());
    case Kind::ScriptThread:
      return TryReadHandle(core, L, index, LUA_TTHREAD, to.as<LuaHandle>());
    case Kind::ScriptValue:
      to.as<LuaValue>() = core.ToValue(L, index);
      return true;
    case Kind::Nil:
      return isNil;
    case Kind::Tuple:
    // A tuple spans several slots and cannot be read from one; Read spreads it over them.
    case Kind::Event:
      break;
  }
  return false;
}

void Read(LuaCore& core, lua_State* L, int index, ValueView to) {
  // A tuple's parts lie in consecutive slots going up. Counting on from -1 would reach 0, which is
  // no slot, whereas from the absolute index 3 the next part is at 4.
  index = AbsoluteIndex(L, index);
  if (to.shape->kind == Kind::Tuple) {
    for (size_t at = 0; const Parameter& part : to.shape->signature->parameters) {
      Read(core, L, index++, {part.shape, to.shape->at(to.address, at++)});
    }
  } else if (!TryRead(core, L, index, to, Leniency::Typed)) {
    throw Error("invalid cast: expected {}, got {}", ShapeName(*to.shape), ValueName(L, index));
  }
}

}  // namespace orbis
