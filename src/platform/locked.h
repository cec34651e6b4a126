#pragma once

#include <mutex>
#include <utility>

namespace orbis {

/// A value that one thread may replace while others take copies of it.
template <class T>
class Locked {
 public:
  T Load() const {
    const std::lock_guard lock(m_Mutex);
    return m_Value;
  }

  void Store(T value) {
    const std::lock_guard lock(m_Mutex);
    std::swap(m_Value, value);
  }

 private:
  mutable std::mutex m_Mutex;
  T m_Value{};
};

}  // namespace orbis
