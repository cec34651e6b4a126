#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/address.hpp>
#include <asio/ip/basic_endpoint.hpp>
#include <mutex>
#include <thread>

#include "engine/base/error.h"
#include "net/sockets/socket_controller.h"

namespace orbis {

/// One socket from its opening to its closing, with the thread that receives on it. A transport makes a new link for
/// every connection, so that nothing of an old one can reach the next.
template <class Protocol>
class SocketLink {
 public:
  using Endpoint = asio::ip::basic_endpoint<Protocol>;

  static Endpoint MakeEndpoint(const asio::ip::address& address, int port) {
    if (port < 0 || port > UINT16_MAX) throw Error("{} is no port", port);
    return {address, static_cast<uint16_t>(port)};
  }

  /// False once the link has closed itself.
  bool open() {
    const std::lock_guard lock(m_Mutex);
    return m_Socket.is_open();
  }

 protected:
  SocketLink(const SocketController::Hooks& hooks, const Protocol& protocol)
      : m_Hooks(hooks), m_Socket(m_Context, protocol) {}

  /// Runs the operations that have been begun, and those that follow from them.
  void StartThread() {
    m_Thread = std::thread([this] { Guarded([this] { m_Context.run(); }); });
  }

  /// For the destructor of the derived class, whose members the thread uses.
  void StopThread() {
    m_Context.stop();
    m_Thread.join();
  }

  /// A completion handler that runs under the lock, and only while the socket is open.
  template <class Handler>
  auto WhileOpen(Handler handler) {
    return [this, handler](auto... results) {
      const std::lock_guard lock(m_Mutex);
      if (m_Socket.is_open()) handler(results...);
    };
  }

  void Close() {
    asio::error_code ignored;
    m_Socket.close(ignored);
  }

  const SocketController::Hooks& m_Hooks;
  asio::io_context m_Context;
  /// Guards every use of the socket: either thread may close it.
  std::mutex m_Mutex;
  typename Protocol::socket m_Socket;

 private:
  std::thread m_Thread;
};

/// A transport that is its current link, and is closed without one.
template <class Link>
class LinkedController : public SocketController {
 public:
  using SocketController::SocketController;

  bool Initialized() const override { return m_Link && m_Link->open(); }
  bool Connected() const override { return m_Link && m_Link->connected(); }

  size_t Send(std::span<const std::string> frames) override {
    size_t written = 0;
    while (m_Link && written < frames.size() && m_Link->Write(frames[written])) ++written;
    return written;
  }

  void DisConnect() override { m_Link.reset(); }

 protected:
  std::unique_ptr<Link> m_Link;
};

}  // namespace orbis
