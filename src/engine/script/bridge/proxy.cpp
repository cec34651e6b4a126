/*
 * Wraps native instances and enumeration values in userdata made of a Proxy head with its payload
 * right behind it. PushProxy makes the block and the caller then constructs the payload, while
 * PushCached first looks for an existing proxy under an id or an address, which gives an instance
 * one identity in Lua. Small values without a destructor are copied into the userdata and bypass
 * the cache. CollectProxy destroys the payloads that own something.
 */
#include "engine/script/bridge/proxy.h"

#include "engine/base/error.h"
#include "engine/script/bridge/export.h"

namespace orbis {
namespace {

/// Pushes a proxy whose payload the caller must construct before Lua runs again.
Proxy& PushProxy(LuaCore& core, lua_State* L, const TypeInfo& type, Proxy::Holds holds, size_t payloadSize) {
  if (type.index < 0) throw Error("a value of an undescribed type cannot be handed to a script");
  PushMetatable(core, L, type);
  Proxy& proxy = *new (lua_newuserdata(L, sizeof(Proxy) + payloadSize)) Proxy{Proxy::kSeal, &type, holds};
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
  return proxy;
}

/// Replaces the key on top of the stack by the proxy that the cache has for it, or else by the one that `push` makes.
template <class Push>
void PushCached(lua_State* L, int cache, const TypeInfo& type, const Push& push) {
  // The key stays at `key`, with the cache table above it and the looked-up value above that.
  // Whichever proxy ends on top replaces the key, so the net effect is one value.
  const int key = lua_gettop(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, cache);
  lua_pushvalue(L, key);
  lua_rawget(L, key + 1);
  const Proxy* known = Proxy::At(L, -1);
  // An address alone does not identify an instance, as a struct shares its own with its first
  // member. A hit of another type is therefore replaced.
  if (!known || !known->type->IsA(type)) {
    push();
    lua_pushvalue(L, key);
    lua_pushvalue(L, -2);
    lua_rawset(L, key + 1);
  }
  lua_replace(L, key);
  lua_settop(L, key);
}

}  // namespace

void PushObject(LuaCore& core, lua_State* L, Object* object) {
  if (!object || !object->alive()) return lua_pushnil(L);
  const TypeInfo& type = object->type();
  lua_pushinteger(L, object->id());
  // Any Object is accepted from the cache here, since the id settles identity and the type is
  // brought up to date below.
  PushCached(L, core.proxies, TypeOf<Object>(), [&] {
    new (&PushProxy(core, L, type, Proxy::Holds::Object, sizeof(RefBase)).payload<RefBase>()) RefBase(object);
  });
  // A transform that another kind has replaced keeps its proxy.
  Proxy& proxy = *static_cast<Proxy*>(lua_touserdata(L, -1));
  if (std::exchange(proxy.type, &type) == &type) return;
  PushMetatable(core, L, type);
  lua_setmetatable(L, -2);
}

void PushShared(LuaCore& core, lua_State* L, const TypeInfo& declared, std::shared_ptr<void> instance) {
  using Shared = std::shared_ptr<void>;
  if (!instance) return lua_pushnil(L);
  const TypeInfo& type = declared.MostDerived(instance.get());
  // Such a type is copied even out of a shared pointer, so two pushes of one instance give two
  // separate proxies.
  if (Proxy::HoldsByValue(type)) return PushCopy(core, L, type, instance.get());
  lua_pushlightuserdata(L, instance.get());
  PushCached(L, core.proxies, type, [&] {
    new (&PushProxy(core, L, type, Proxy::Holds::Shared, sizeof(Shared)).payload<Shared>()) Shared(std::move(instance));
  });
}

void PushCopy(LuaCore& core, lua_State* L, const TypeInfo& type, const void* instance) {
  const Shape* shape = type.shape;
  if (!shape || !shape->assign) throw Error("a {} can only be handed to a script in a shared pointer", type.name);
  if (!Proxy::HoldsByValue(type)) {
    std::shared_ptr<void> copy = type.createShared();
    shape->assign(copy.get(), instance);
    // PushShared calls back here only for types held by value, so the two functions do not go
    // round in circles.
    return PushShared(core, L, type, std::move(copy));
  }
  void* copy = PushProxy(core, L, type, Proxy::Holds::Value, shape->size).instance();
  // The userdata is raw memory, and assigning needs a constructed value. Nothing has to be
  // destroyed later, as HoldsByValue demands a shape without `destroy`.
  shape->construct(copy);
  shape->assign(copy, instance);
}

void PushEnumValue(LuaCore& core, lua_State* L, const EnumValue& value) {
  // Two names for one number are one value.
  const EnumValue* first = value.type->FindValue(value.value);
  lua_pushlightuserdata(L, const_cast<EnumValue*>(first));
  PushCached(L, core.enumValues, *value.type, [&] {
    PushProxy(core, L, *value.type, Proxy::Holds::Enum, sizeof(void*)).payload<const EnumValue*>() = first;
  });
}

int CollectProxy(lua_State* L) {
  Proxy* proxy = Proxy::At(L, 1);
  if (!proxy) return 0;
  // With the seal gone, At no longer recognises the proxy, so a second run of the finaliser cannot
  // destroy the payload twice.
  proxy->seal = 0;
  if (proxy->holds == Proxy::Holds::Object) std::destroy_at(&proxy->payload<RefBase>());
  if (proxy->holds == Proxy::Holds::Shared) std::destroy_at(&proxy->payload<std::shared_ptr<void>>());
  return 0;
}

std::string ValueName(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TNUMBER) return fmt::format("the number {}", lua_tonumber(L, index));
  Proxy* proxy = Proxy::At(L, index);
  if (!proxy) return lua_isnone(L, index) ? "nothing" : luaL_typename(L, index);
  return (proxy->holds == Proxy::Holds::Object && !proxy->instance() ? "a destroyed " : "") + proxy->type->name;
}

}  // namespace orbis
