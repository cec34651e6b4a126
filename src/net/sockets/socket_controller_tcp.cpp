#include "net/sockets/socket_controller_tcp.h"

#include <poll.h>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "core/log/gated_console.h"
#include "net/buffers/net_buffer.h"
#include "net/sockets/socket_link.h"

namespace orbis {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

constexpr int MaxBufferSize = 5000;
constexpr auto kSaturationPause = 5ms;
constexpr std::chrono::milliseconds kSendPatience = 5s;
constexpr std::chrono::milliseconds kSendPause = 10ms;

class TcpLink final : public SocketLink<tcp>, ReadableSocket {
 public:
  TcpLink(const SocketController::Hooks& hooks, const Endpoint& server) : SocketLink(hooks, tcp::v4()) {
    m_Buffer.SetBuffer(MaxBufferSize);
    m_Socket.non_blocking(true);
    m_Socket.set_option(tcp::no_delay(true));
    m_Socket.async_connect(server, WhileOpen([this](asio::error_code error) { OnConnect(error); }));
    StartThread();
  }

  ~TcpLink() {
    StopThread();
    DisConnect(false);
  }

  bool connected() const { return m_IsConnected; }

  /// False when the connection is lost.
  bool Write(std::string_view frame) {
    for (auto waited = 0ms; !frame.empty();) {
      std::unique_lock lock(m_Mutex);
      if (!m_IsConnected) return false;
      asio::error_code error;
      frame.remove_prefix(m_Socket.write_some(asio::buffer(frame), error));
      if (!error) continue;
      if (error != asio::error::would_block || waited >= kSendPatience) {
        GatedConsole::Error(error == asio::error::would_block ? "网络层  检测到断线  111 the server takes no more bytes"
                                                              : "网络层  检测到断线  103");
        DisConnect(true);
        return false;
      }
      // The wait is short and its result unused, so it does no harm if the socket is closed meanwhile.
      pollfd writable = {.fd = m_Socket.native_handle(), .events = POLLOUT};
      lock.unlock();
      poll(&writable, 1, static_cast<int>(kSendPause.count()));
      waited += kSendPause;
    }
    return true;
  }

 private:
  void OnConnect(asio::error_code error) {
    if (error) {
      GatedConsole::Error(fmt::format("网络层  链接失败{}  25", error.message()));
      Close();
    } else {
      m_IsConnected = true;
      StartReceive();
    }
    m_Hooks.OnConnectCallBack(!error);
  }

  void StartReceive() {
    if (m_Hooks.IsSaturated()) {
      // Unread bytes close the TCP window, which makes the server wait.
      m_Pause.expires_after(kSaturationPause);
      m_Pause.async_wait(WhileOpen([this](asio::error_code) { StartReceive(); }));
    } else {
      m_Socket.async_wait(tcp::socket::wait_read, WhileOpen([this](asio::error_code) { OnReadable(); }));
    }
  }

  void OnReadable() {
    m_Buffer.ResetOffset();
    const int count = m_Buffer.Receive(*this);
    if (m_ReadError == asio::error::would_block) return StartReceive();
    GatedConsole::Info(fmt::format("网络层Socket接收到了数据长度为{}", count));
    if (m_ReadError) {
      GatedConsole::Error(m_ReadError == asio::error::eof
                              ? "网络层  检测到断线  127"
                              : fmt::format("网络层  检测到断线 156 {}", m_ReadError.message()));
      return DisConnect(true);
    }
    m_Hooks.OnReceiveCallBack(m_Buffer.bytes().substr(0, count));
    StartReceive();
  }

  int Read(std::span<char> space) override {
    return static_cast<int>(m_Socket.read_some(asio::buffer(space.data(), space.size()), m_ReadError));
  }

  void DisConnect(bool doReconnect) {
    const bool wasConnected = m_IsConnected.exchange(false);
    if (doReconnect) m_Hooks.OnDisConnectCallBack();
    asio::error_code ignored;
    if (wasConnected) m_Socket.shutdown(tcp::socket::shutdown_both, ignored);
    Close();
  }

  asio::steady_timer m_Pause{m_Context};
  NetBuffer m_Buffer;
  asio::error_code m_ReadError;
  std::atomic<bool> m_IsConnected = false;
};

std::optional<asio::ip::address> Resolve(const std::string& host) {
  asio::io_context context;
  const tcp::resolver::results_type found = tcp::resolver(context).resolve(tcp::v4(), host, "", tcp::resolver::flags());
  return found.empty() ? std::nullopt : std::optional(found.begin()->endpoint().address());
}

class SocketControllerTcp final : public LinkedController<TcpLink> {
 public:
  using LinkedController::LinkedController;

  bool Connect(const std::string& ip, int port, bool cdn) override {
    DisConnect();
    try {
      if (const std::optional<asio::ip::address> address = cdn ? Resolve(ip) : asio::ip::make_address(ip)) {
        m_Link = std::make_unique<TcpLink>(hooks(), TcpLink::MakeEndpoint(*address, port));
        return true;
      }
    } catch (const std::exception& error) {
      GatedConsole::Error(fmt::format("Exception When Socket Connect {}", error.what()));
    }
    hooks().OnConnectCallBack(false);
    return false;
  }
};

}  // namespace

std::unique_ptr<SocketController> MakeSocketControllerTcp(SocketController::Hooks hooks) {
  return std::make_unique<SocketControllerTcp>(std::move(hooks));
}

}  // namespace orbis
