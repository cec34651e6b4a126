#pragma once

#include <functional>
#include <span>
#include <string>

namespace orbis {

/// A transport of frames. Its operations belong to the main thread; its hooks may run on its own.
class SocketController {
 public:
  struct Hooks {
    std::function<void(std::string)> OnReceiveCallBack;
    /// Whether the receiver has more than it can take.
    std::function<bool()> IsSaturated;
    std::function<void()> OnDisConnectCallBack;
    std::function<void(bool)> OnConnectCallBack;
  };

  explicit SocketController(Hooks hooks) : m_Hooks(std::move(hooks)) {}
  SocketController(const SocketController&) = delete;
  SocketController& operator=(const SocketController&) = delete;
  virtual ~SocketController() = default;

  /// There is a socket, connected or not.
  virtual bool Initialized() const = 0;
  virtual bool Connected() const = 0;
  /// With `cdn`, `ip` may be a host name. False means that it failed at once.
  virtual bool Connect(const std::string& ip, int port, bool cdn) = 0;
  /// Answers how many of the frames were written; the rest are dropped.
  virtual size_t Send(std::span<const std::string> frames) = 0;
  /// Closes without a report. No hook runs afterwards, until the next `Connect`.
  virtual void DisConnect() = 0;

 protected:
  const Hooks& hooks() const { return m_Hooks; }

 private:
  Hooks m_Hooks;
};

}  // namespace orbis
