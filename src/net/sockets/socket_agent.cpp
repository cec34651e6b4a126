#include "net/sockets/socket_agent.h"

#include "core/lua/co_call_runner.h"
#include "engine/base/error.h"
#include "net/buffers/net_buffer.h"
#include "net/sockets/socket_controller_tcp.h"
#include "net/sockets/socket_controller_udp.h"

namespace orbis {

SocketAgent::SocketAgent(std::string protoType, MakeController* makeController)
    : m_PackageEncode(m_Cipher, std::move(protoType)) {
  m_SocketController = makeController({
      .OnReceiveCallBack = [this](std::string bytes) { m_PackageDecode.OnReceiveData(std::move(bytes)); },
      .IsSaturated = [this] { return m_PackageDecode.saturated(); },
      .OnDisConnectCallBack = [this] { m_DetectedDisConnect = true; },
      .OnConnectCallBack =
          [this](bool connected) {
            m_IsConnected = connected;
            m_DetectedConnectResult = true;
          },
  });
  m_PackageDecode.OnPackageDecoded = [this](const std::shared_ptr<NetBuffer>& message) {
    // A copy, since the function may replace itself.
    if (const LuaFunctionRef receive = m_LuaReceiveCallback) receive.Call(message);
  };
}

bool SocketAgent::Open(const std::string& ip, int port, bool cdn, const LuaFunctionRef& connectedCallBack) {
  DisConnect();
  m_LuaConnectedCallBack = connectedCallBack;
  return m_SocketController->Connect(ip, port, cdn);
}

void SocketAgent::AddListener(const LuaFunctionRef& receiveCallBack, const LuaFunctionRef& disconnectCallBack) {
  if (receiveCallBack) m_LuaReceiveCallback = receiveCallBack;
  if (disconnectCallBack) m_LuaDisConnectCallBack = disconnectCallBack;
}

void SocketAgent::Send(NetBuffer& buffer, std::string_view publicAddress) {
  Guarded([&] {
    const size_t written = m_SocketController->Send(m_PackageEncode.Encode(buffer, publicAddress));
    if (written > 0) m_PackageEncode.requireSecretKey = false;
  });
}

void SocketAgent::DisConnect() {
  m_SocketController->DisConnect();
  m_PackageDecode.Reset();
  m_PackageEncode.requireSecretKey = true;
  m_DetectedDisConnect = false;
  m_DetectedConnectResult = false;
}

void SocketAgent::Update() {
  m_PackageDecode.Update();

  // Each function is forgotten before it runs, so that what it sets for a new connection stays.
  if (m_DetectedDisConnect.exchange(false)) {
    m_LuaReceiveCallback.Reset();
    if (const LuaFunctionRef onLoss = std::exchange(m_LuaDisConnectCallBack, nullptr)) {
      CoCallRunner::instance().LuaCoCall(onLoss);
    }
  }
  if (m_DetectedConnectResult.exchange(false)) {
    if (const LuaFunctionRef onResult = std::exchange(m_LuaConnectedCallBack, nullptr)) {
      CoCallRunner::instance().LuaCoCall(onResult, m_IsConnected.load());
    }
  }
}

SocketAgentTcp::SocketAgentTcp() : SocketAgent("tcp", MakeSocketControllerTcp) {}

SocketAgentUdp::SocketAgentUdp() : SocketAgent("udp", MakeSocketControllerUdp) {}

}  // namespace orbis
