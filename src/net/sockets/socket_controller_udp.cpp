/*
 * Exchanges datagrams with one server through a link that owns a socket and the thread receiving
 * on it. Connect makes the link and DisConnect destroys it. Frames go out on the caller's thread,
 * while datagrams reach the receive hook on the link's thread. Once that thread runs, both sides
 * hold the link's mutex while they use the socket.
 */
#include "net/sockets/socket_controller_udp.h"

#include <asio/ip/udp.hpp>

#include "core/log/gated_console.h"
#include "net/sockets/socket_link.h"

namespace orbis {
namespace {

using asio::ip::udp;

constexpr int kConnectAttempts = 10;
constexpr size_t kLargestDatagram = 65536;

// The socket stays unconnected: a connected one would fail for good as soon as the server was away for a moment.
class UdpLink final : public SocketLink<udp> {
 public:
  UdpLink(const SocketController::Hooks& hooks, const Endpoint& server)
      : SocketLink(hooks, server.protocol()), m_RemoteServerEP(server) {
    m_Socket.bind({server.protocol(), 0});
    StartReceive();
    // Last, because the context's run() returns as soon as it has no work: without a receive
    // already begun the thread would end at once.
    StartThread();
  }

  ~UdpLink() { StopThread(); }

  bool connected() { return open(); }

  bool Write(std::string_view frame) {
    const std::lock_guard lock(m_Mutex);
    if (!m_Socket.is_open()) return false;
    asio::error_code error;
    m_Socket.send_to(asio::buffer(frame), m_RemoteServerEP, 0, error);
    if (error) {
      GatedConsole::Error(fmt::format("网络层  检测到断线  129 {}", error.message()));
      Close();
    }
    return !error;
  }

 private:
  void StartReceive() {
    m_Socket.async_receive_from(asio::buffer(m_Datagram), m_RemoteReceiveEP,
                                WhileOpen([this](asio::error_code error, size_t count) { OnDatagram(error, count); }));
  }

  void OnDatagram(asio::error_code error, size_t count) {
    if (error) {
      GatedConsole::Error(error.message());
      return Close();
    }
    // Anyone can send to an unconnected socket, so other senders are passed over and receiving
    // goes on.
    if (m_RemoteReceiveEP == m_RemoteServerEP) {
      if (count == 0) return Close();
      // The hook runs with the link's mutex held, so it must not call back into this link.
      if (!m_Hooks.IsSaturated()) m_Hooks.OnReceiveCallBack({m_Datagram.data(), count});
    }
    StartReceive();
  }

  const Endpoint m_RemoteServerEP;
  Endpoint m_RemoteReceiveEP;
  std::array<char, kLargestDatagram> m_Datagram;
};

class SocketControllerUdp final : public LinkedController<UdpLink> {
 public:
  using LinkedController::LinkedController;

  bool Connect(const std::string& ip, int port, bool /*cdn*/) override {
    // An old link left in place would end the loop below before its first turn and count as
    // success.
    DisConnect();
    for (int attempt = 0; attempt < kConnectAttempts && !m_Link; ++attempt) {
      try {
        m_Link = std::make_unique<UdpLink>(hooks(), UdpLink::MakeEndpoint(asio::ip::make_address(ip), port));
      } catch (const std::exception& error) {
        GatedConsole::Error(error.what());
      }
    }
    return m_Link != nullptr;
  }
};

}  // namespace

std::unique_ptr<SocketController> MakeSocketControllerUdp(SocketController::Hooks hooks) {
  return std::make_unique<SocketControllerUdp>(std::move(hooks));
}

}  // namespace orbis
