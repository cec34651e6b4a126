#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace orbis {

/// At most one instance of each type, owned by an engine: the outside world's interfaces, and whatever is static or a
/// single instance to its callers. Usable from any thread. They die after all objects, the youngest first.
class Services {
 public:
  /// Made on first use if `T` can be constructed without arguments; otherwise it must have been provided.
  template <class T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    if constexpr (std::is_default_constructible_v<T>) {
      std::scoped_lock lock(m_Mutex);
      T* found = Find<T>();
      return found ? *found : Provide<T>(std::make_shared<T>());
    } else {
      ThrowMissing(typeid(T));
    }
  }

  /// The same, shared, for those who keep it.
  template <class T>
  std::shared_ptr<T> Shared() {
    T& service = Get<T>();
    return std::shared_ptr<T>(OwnerOf(SlotOf<T>()), &service);
  }

  template <class T>
  T* Find() const {
    return static_cast<T*>(m_Slots[SlotOf<T>()].load(std::memory_order_acquire));
  }

  /// Name `T` as the interface that callers ask for. One that it replaces lives on until the engine ends.
  template <class T>
  T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
    T& provided = *service;
    Install(SlotOf<T>(), std::move(service));
    return provided;
  }

  void Clear();

 private:
  struct Entry {
    size_t slot;
    std::shared_ptr<void> service;
  };

  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }
  static size_t NewSlot();
  [[noreturn]] static void ThrowMissing(const std::type_info& type);
  void Install(size_t slot, std::shared_ptr<void> service);
  std::shared_ptr<void> OwnerOf(size_t slot);

  static constexpr size_t kSlots = 256;

  std::array<std::atomic<void*>, kSlots> m_Slots{};
  std::recursive_mutex m_Mutex;
  std::vector<Entry> m_Entries;
};

/// Those of the running engine.
Services& CurrentServices();

template <class T>
T& Service() {
  return CurrentServices().Get<T>();
}

}  // namespace orbis
