#pragma once

#include "engine/script/bridge/lua_core.h"

namespace orbis {

/// The head of the userdata that stands for a native value in Lua; what it holds lies right behind it.
struct Proxy {
  enum class Holds : uint8_t {
    /// A `RefBase`.
    Object,
    /// A `std::shared_ptr<void>`.
    Shared,
    /// A copy of a small value with nothing to destroy.
    Value,
    /// A pointer to an `EnumValue`.
    Enum,
  };

  static constexpr uint64_t kSeal = 0x4f52'4249'5321'7a5c;

  /// Null for any other value, other libraries' userdata included.
  static Proxy* At(lua_State* L, int index) {
    auto* proxy = static_cast<Proxy*>(lua_touserdata(L, index));
    return proxy && lua_objlen(L, index) >= sizeof(Proxy) && proxy->seal == kSeal ? proxy : nullptr;
  }

  /// Whether the type's proxies always hold a copy, however the instance was handed over.
  static bool HoldsByValue(const TypeInfo& type) { return type.compact && type.shape && !type.shape->destroy; }

  template <class T>
  T& payload() {
    return *reinterpret_cast<T*>(this + 1);
  }

  /// Null for a destroyed object and for an enumeration's value.
  void* instance() {
    if (holds == Holds::Object) return payload<RefBase>().object();
    if (holds == Holds::Shared) return payload<std::shared_ptr<void>>().get();
    return holds == Holds::Value ? this + 1 : nullptr;
  }

  uint64_t seal;
  const TypeInfo* type;
  Holds holds;
};

// An object, a shared instance and an enumeration's value each have one proxy at a time, so they compare equal in Lua
// and serve as table keys. Null is pushed as nil.
void PushObject(LuaCore& core, lua_State* L, Object* object);
void PushShared(LuaCore& core, lua_State* L, const TypeInfo& declared, std::shared_ptr<void> instance);
void PushCopy(LuaCore& core, lua_State* L, const TypeInfo& type, const void* instance);
void PushEnumValue(LuaCore& core, lua_State* L, const EnumValue& value);

/// The finaliser of proxies.
int CollectProxy(lua_State* L);

/// What the value at `index` is, for messages.
std::string ValueName(lua_State* L, int index);

}  // namespace orbis
