#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/reflect/object.h"

namespace orbis {

/// What every `Ref` is, whatever it refers to.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object) : m_Anchor(object && object->alive() ? object->m_Anchor : nullptr) { Hold(); }
  RefBase(const RefBase& other) : m_Anchor(other.m_Anchor) { Hold(); }
  RefBase(RefBase&& other) noexcept : m_Anchor(std::exchange(other.m_Anchor, nullptr)) {}
  RefBase& operator=(RefBase other) noexcept {
    std::swap(m_Anchor, other.m_Anchor);
    return *this;
  }
  ~RefBase() {
    if (m_Anchor) m_Anchor->Release();
  }

  Object* object() const { return m_Anchor ? m_Anchor->object : nullptr; }
  explicit operator bool() const { return object() != nullptr; }
  /// True for a handle that was given an object which has since been destroyed.
  bool expired() const { return m_Anchor && !m_Anchor->object; }

 protected:
  Object& Require() const {
    if (Object* found = object()) return *found;
    ThrowMissing();
  }

 private:
  void Hold() {
    if (m_Anchor) m_Anchor->holders.fetch_add(1, std::memory_order_relaxed);
  }
  [[noreturn]] void ThrowMissing() const;

  Anchor* m_Anchor = nullptr;
};

/// A handle that reads as null once its object is destroyed; following a null one throws. It never keeps a scene object
/// or a component alive, but an asset lives for as long as one refers to it. Key maps by `Object::id`, not by a handle.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(object) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U& object) : RefBase(&object) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : RefBase(other) {}

  T* get() const { return static_cast<T*>(object()); }
  T& operator*() const { return static_cast<T&>(Require()); }
  T* operator->() const { return &**this; }

  /// Null unless the object is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(object());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return object() == other.object();
  }
  bool operator==(const Object* other) const { return object() == other; }
};

}  // namespace orbis
