#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace orbis {

/// A channel from any number of threads to one, which sleeps until there is something to take.
template <class T>
class chan {
 public:
  /// Dropped once the channel is closed.
  void Put(T data) {
    std::scoped_lock lock(m_Mutex);
    if (m_Closed) return;
    m_Buffer.push_back(std::move(data));
    Signal();
  }

  /// Waits for a `Put` (the first call does not) and takes everything queued. Nothing once the channel is closed.
  std::optional<std::vector<T>> Get() {
    std::unique_lock lock(m_Mutex);
    m_Sign.wait(lock, [this] { return m_Signalled || m_Closed; });
    if (m_Closed) return std::nullopt;
    m_Signalled = false;
    return std::exchange(m_Buffer, {});
  }

  /// Wakes the consumer, and hands back what it had not taken.
  std::vector<T> Close() {
    std::scoped_lock lock(m_Mutex);
    m_Closed = true;
    Signal();
    return std::exchange(m_Buffer, {});
  }

  bool IsClose() const {
    std::scoped_lock lock(m_Mutex);
    return m_Closed;
  }

 private:
  void Signal() {
    m_Signalled = true;
    m_Sign.notify_one();
  }

  mutable std::mutex m_Mutex;
  std::condition_variable m_Sign;
  std::vector<T> m_Buffer;
  bool m_Signalled = true;
  bool m_Closed = false;
};

}  // namespace orbis
