/*
 * Builds what Lua sees of described types: a class table for each exported type, and a metatable
 * per type for its proxies. ExportTypes makes the registry tables and class tables, whose __index
 * finds members and stores methods and enum values in the table, so that later reads bypass native
 * code. PushMetatable builds a type's metatable when it is first asked for; it uses the indexer
 * maker that ExportTypes compiles, so ExportTypes has to run first. Metamethods reach members
 * through a Binding, which they give to Dispatch for a call now or to PushBinding for a function
 * to keep.
 */
#include "engine/script/bridge/export.h"

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/reflect/type_registry.h"
#include "engine/reflect/wired_only.h"
#include "engine/script/bridge/dispatch.h"
#include "engine/script/bridge/proxy.h"

namespace orbis {
namespace {

// In Lua, so that the JIT compiler can see through it and a method costs no more than a lookup in a table.
constexpr std::string_view kIndexer = R"(
local methods, getters, missing = ...
return function(self, key)
  local method = methods[key]
  if method then return method end
  local getter = getters[key]
  if getter then return getter(self) end
  return missing(self, key)
end)";

LuaCore& CoreOf(lua_State* L) { return *static_cast<LuaCore*>(lua_touserdata(L, lua_upvalueindex(1))); }
const TypeInfo& BoundType(lua_State* L) { return *static_cast<TypeInfo*>(lua_touserdata(L, lua_upvalueindex(2))); }

// CoreOf and BoundType read these two upvalues back by position, so a function that uses either
// has to be pushed through here. Exposed lets it throw, as it turns exceptions into Lua errors.
template <int (*Function)(lua_State*)>
void PushForType(LuaCore& core, lua_State* L, const TypeInfo& type) {
  lua_pushlightuserdata(L, &core);
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
  lua_pushcclosure(L, Exposed<Function>, 2);
}

template <int (*Function)(lua_State*)>
void SetForType(LuaCore& core, lua_State* L, const TypeInfo& type, const char* name) {
  PushForType<Function>(core, L, type);
  lua_setfield(L, -2, name);
}

// Tests for a real string, because lua_tolstring would turn a number into a string in its stack
// slot. Another key is reported by its type, so indexing with 5 gives "has no member number".
std::string_view MemberName(lua_State* L) {
  return lua_type(L, 2) == LUA_TSTRING ? StringAt(L, 2) : luaL_typename(L, 2);
}

int MissingMember(lua_State* L) { throw Error("{} has no member {}", BoundType(L).name, MemberName(L)); }

// The name and overloads are views into the method, so the type's description has to outlive the
// binding.
Binding Bind(LuaCore& core, const TypeInfo& type, const MethodInfo& method) {
  return {&core, &type, method.name, method.overloads, method.isStatic};
}

// The span refers to the caller's accessor itself, which therefore has to be the one stored in the
// property and not a temporary.
Binding Bind(LuaCore& core, const TypeInfo& type, const PropertyInfo& property, const Callable& accessor) {
  return {&core, &type, property.name, std::span(&accessor, 1), property.isStatic};
}

/// Serves both instances and class tables.
int AssignProperty(lua_State* L) {
  const TypeInfo& type = BoundType(L);
  const bool isStatic = lua_istable(L, 1);
  const PropertyInfo* property = type.FindProperty(MemberName(L), isStatic);
  if (!property) return MissingMember(L);
  if (!property->set) throw Error("{}.{} cannot be set", type.name, property->name);
  Binding binding = Bind(CoreOf(L), type, *property, property->set);
  // Lua passes the target, the key and the value. A static setter takes the value alone, so two
  // are skipped; an instance's setter needs the instance as well, which leaves only the key to
  // skip.
  binding.skipped = isStatic ? 2 : 1;
  Dispatch(L, binding);
  return 0;
}

int IndexClass(lua_State* L) {
  LuaCore& core = CoreOf(L);
  const TypeInfo& type = BoundType(L);
  const std::string_view name = MemberName(L);
  if (const PropertyInfo* property = type.FindProperty(name, true)) {
    // A getter takes no arguments, so the class and the key go. The view in name may dangle from
    // here on; the binding uses the property's own name.
    lua_settop(L, 0);
    return Dispatch(L, Bind(core, type, *property, property->get));
  }
  const MethodInfo* method = type.FindMethod(name, true);
  // A static method wins over an instance method of the same name. Instance methods are found too,
  // so a script can write Class.method(instance).
  if (method || (method = type.FindMethod(name, false))) {
    PushBinding(L, Bind(core, type, *method));
  } else if (const EnumValue* value = type.FindValue(name)) {
    PushEnumValue(core, L, *value);
  } else {
    return MissingMember(L);
  }
  // The stack holds the class, the key and the value; the copy is stored and the value itself
  // stays as the result. The store is raw because an ordinary one would run AssignProperty through
  // __newindex.
  lua_pushvalue(L, 2);
  lua_pushvalue(L, -2);
  lua_rawset(L, 1);
  return 1;
}

int Construct(lua_State* L) {
  const TypeInfo& type = BoundType(L);
  if (type.constructor.overloads.empty()) throw Error("{} cannot be constructed", type.name);
  Binding binding = Bind(CoreOf(L), type, type.constructor);
  binding.skipped = 1;
  // From the next call on, the class calls a binding of its own, which a constructor of plain values makes fast.
  const int top = lua_gettop(L);
  // The C function reads the real metatable whatever its __metatable field says. Once __call is
  // replaced, this function no longer runs for the class in this state.
  if (lua_getmetatable(L, 1)) {
    PushBinding(L, binding);
    lua_setfield(L, -2, "__call");
  }
  // Dispatch takes the whole stack as arguments, so the metatable has to be gone before the call.
  lua_settop(L, top);
  return Dispatch(L, binding);
}

int IndexEnumValue(lua_State* L) {
  const EnumValue& value = *Proxy::At(L, 1)->payload<const EnumValue*>();
  if (MemberName(L) == "name") {
    PushString(L, value.name);
  } else if (MemberName(L) == "value") {
    lua_pushnumber(L, static_cast<double>(value.value));
  } else {
    return MissingMember(L);
  }
  return 1;
}

// An object named Lamp of type Light reads "Lamp (Light)". An object proxy whose instance is gone
// falls through to ValueName, as do the remaining kinds of value.
int ProxyToString(lua_State* L) {
  Proxy* proxy = Proxy::At(L, 1);
  if (proxy && proxy->holds == Proxy::Holds::Enum) {
    PushString(L, proxy->payload<const EnumValue*>()->name);
  } else if (proxy && proxy->holds == Proxy::Holds::Object && proxy->instance()) {
    PushString(L, fmt::format("{} ({})", static_cast<Object*>(proxy->instance())->name(), proxy->type->name));
  } else {
    PushString(L, ValueName(L, 1));
  }
  return 1;
}

/// Fills the tables of methods and getters on top of the stack; a derived class's members replace its bases'.
void BindMembers(LuaCore& core, lua_State* L, const TypeInfo& type, const TypeInfo& declaring) {
  if (declaring.base) BindMembers(core, L, type, *declaring.base);
  for (const MethodInfo& method : declaring.methods) {
    if (method.isStatic || IsWiredOnly(method)) continue;
    // The binding carries the type whose metatable this is, even for a method that a base
    // declares, so errors name the type the script is using.
    PushBinding(L, Bind(core, type, method));
    // With the function pushed, the methods table lies at -3 and the getters table at -2.
    lua_setfield(L, -3, method.name.c_str());
  }
  for (const PropertyInfo& property : declaring.properties) {
    if (property.isStatic) continue;
    PushBinding(L, Bind(core, type, property, property.get));
    lua_setfield(L, -2, property.name.c_str());
  }
}

// Bases go first, so a derived type's operator replaces an inherited one. Unlike in BindMembers,
// an inherited operator is bound to the type that declares it.
void BindOperators(LuaCore& core, lua_State* L, const TypeInfo& type) {
  if (type.base) BindOperators(core, L, *type.base);
  for (const MethodInfo& method : type.operators) {
    Binding binding = Bind(core, type, method);
    // Lua passes the one operand twice.
    binding.skipped = method.name == "__unm";
    PushBinding(L, binding);
    lua_setfield(L, -2, method.name.c_str());
  }
}

/// Starts a metatable that scripts can neither read nor replace.
void PushSealedMetatable(lua_State* L, const TypeInfo& type) {
  lua_createtable(L, 0, 6);
  PushString(L, type.name);
  // With this field set, getmetatable answers the type's name and setmetatable raises an error.
  lua_setfield(L, -2, "__metatable");
}

void PushNewMetatable(LuaCore& core, lua_State* L, const TypeInfo& type) {
  // This can run on a coroutine's stack in the middle of a call, where no Entry has made room.
  if (!lua_checkstack(L, 12)) throw Error("Lua stack overflow");
  PushSealedMetatable(L, type);
  SetForType<AssignProperty>(core, L, type, "__newindex");
  SetForType<ProxyToString>(core, L, type, "__tostring");
  if (type.isEnum) return SetForType<IndexEnumValue>(core, L, type, "__index");

  // Vectors and their like are made by the thousand, and a finaliser would double their cost.
  if (!Proxy::HoldsByValue(type)) {
    lua_pushcfunction(L, CollectProxy);
    lua_setfield(L, -2, "__gc");
  }
  // Operators come after __newindex and __tostring, so a described operator of either name
  // replaces the default, while __index is set last and replaces any before it.
  BindOperators(core, L, type);
  // Calling the compiled chunk with the methods, the getters and the fallback gives a fresh
  // closure over them, which becomes __index. It looks at methods first, so a method hides a
  // property of the same name.
  lua_rawgeti(L, LUA_REGISTRYINDEX, core.makeIndexer);
  lua_newtable(L);
  lua_newtable(L);
  BindMembers(core, L, type, type);
  PushForType<MissingMember>(core, L, type);
  lua_call(L, 3, 1);
  lua_setfield(L, -2, "__index");
}

int NewRegistryTable(lua_State* L, const char* weakMode = nullptr) {
  lua_newtable(L);
  if (weakMode) {
    lua_newtable(L);
    lua_pushstring(L, weakMode);
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
  }
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

void ExportTypes(LuaCore& core) {
  const LuaCore::Entry L(core);
  core.proxies = NewRegistryTable(L, "v");
  core.enumValues = NewRegistryTable(L);
  core.classes = NewRegistryTable(L);
  // The leading = makes Lua show the rest of the chunk name as it stands in messages and
  // tracebacks.
  luaL_loadbuffer(L, kIndexer.data(), kIndexer.size(), "=[native member]");
  core.makeIndexer = luaL_ref(L, LUA_REGISTRYINDEX);
  core.guardMakers = NewRegistryTable(L);
  lua_getglobal(L, "select");
  core.select = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_getglobal(L, "type");
  core.type = luaL_ref(L, LUA_REGISTRYINDEX);

  lua_rawgeti(L, LUA_REGISTRYINDEX, core.classes);
  for (const auto& entry : TypeRegistry::global().types()) {
    const TypeInfo& type = *entry.second;
    if (!type.exported) continue;
    // A type may lie under another type's name. Whichever comes first creates the table and the
    // other finds it, so the order of the registry does not matter.
    PushTablePath(L, type.name);
    PushSealedMetatable(L, type);
    SetForType<IndexClass>(core, L, type, "__index");
    SetForType<AssignProperty>(core, L, type, "__newindex");
    SetForType<Construct>(core, L, type, "__call");
    lua_setmetatable(L, -2);
    lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
    // Takes the class table as the key and the type as the value, which leaves the table of
    // classes on top for the next round.
    lua_rawset(L, -3);
  }
}

void PushMetatable(LuaCore& core, lua_State* L, const TypeInfo& type) {
  // Indices can arrive in any order: index 7 with three entries grows the list to eight, the new
  // ones marked as not yet made.
  if (type.index >= std::ssize(core.metatables)) core.metatables.resize(type.index + 1, LUA_NOREF);
  if (core.metatables[type.index] == LUA_NOREF) {
    PushNewMetatable(core, L, type);
    // The reference is stored only once the metatable is complete, so an exception halfway leaves
    // the entry unmade and the next push starts again.
    const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    core.metatables[type.index] = ref;
  }
  lua_rawgeti(L, LUA_REGISTRYINDEX, core.metatables[type.index]);
}

void PushTablePath(lua_State* L, std::string_view path) {
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  for (const std::string_view step : Split(path, '.')) {
    PushString(L, step);
    // Raw access matters where a step is already a class table: an ordinary read of a missing name
    // would run IndexClass and throw, and an ordinary write would run AssignProperty.
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      lua_newtable(L);
      PushString(L, step);
      lua_pushvalue(L, -2);
      // The stack is parent, new table, step, new table, so the parent lies at -4. A value at this
      // step that is not a table is replaced.
      lua_rawset(L, -4);
    }
    lua_remove(L, -2);
  }
}

}  // namespace orbis
