#pragma once

#include <memory>

#include "engine/reflect/shape_of.h"

namespace orbis {

class LuaVM;
struct LuaSlot;

/// Keeps one value of a Lua state alive. Taking a reference is a copy and releasing it is the destructor; both may
/// happen on any thread, all else on the state's. It turns empty when its state closes, and using an empty one throws.
class LuaHandle {
 public:
  LuaHandle() = default;
  LuaHandle(std::nullptr_t) {}

  explicit operator bool() const;
  void Reset() { m_Slot = nullptr; }
  LuaVM& vm() const;

  /// Equal for handles to the same Lua value; null for an empty one.
  const void* identity() const;
  bool operator==(const LuaHandle& other) const { return identity() == other.identity(); }

 protected:
  const LuaSlot& slot() const;

 private:
  friend class LuaCore;
  friend class LuaValue;

  std::shared_ptr<LuaSlot> m_Slot;
};

namespace detail {

/// Has `fill` write a `T` through a view, which is null for void, and answers it.
template <class T, class Fill>
T Filled(const Fill& fill) {
  if constexpr (std::is_void_v<T>) {
    fill(ValueView());
  } else {
    T value{};
    fill(ViewOf(value));
    return value;
  }
}

}  // namespace detail
}  // namespace orbis
