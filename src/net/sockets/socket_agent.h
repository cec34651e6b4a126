#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/script/lua_value.h"
#include "net/framing/package_decode.h"
#include "net/framing/package_encode.h"
#include "net/sockets/socket_controller.h"

namespace orbis {

/// One connection to a server: a transport, a cipher and the framing between them, reporting to Lua functions.
class SocketAgent {
 public:
  SocketAgent(const SocketAgent&) = delete;
  SocketAgent& operator=(const SocketAgent&) = delete;
  virtual ~SocketAgent() = default;

  bool Connected() const { return m_SocketController->Connected(); }

  /// Starts afresh: what an earlier connection left is dropped unreported, and the seed is owed again.
  virtual bool Connect(const std::string& ip, int port, bool isCdn, const LuaFunctionRef& callBack) = 0;
  /// An empty function leaves the earlier one.
  void AddListener(const LuaFunctionRef& receiveCallBack, const LuaFunctionRef& disconnectCallBack);
  /// An error is reported and drops the message.
  void Send(NetBuffer& buffer, std::string_view publicAddress);
  /// No Lua function is called afterwards, also by an `Update` that is under way.
  void DisConnect();
  void Update();

 protected:
  using MakeController = std::unique_ptr<SocketController>(SocketController::Hooks);

  SocketAgent(std::string protoType, MakeController* makeController);
  bool Open(const std::string& ip, int port, bool cdn, const LuaFunctionRef& connectedCallBack);

 private:
  const RandCodeManaged m_Cipher = RandCodeManaged::Init(RandCodeManaged::kKeySize);
  PackageEncode m_PackageEncode;
  PackageDecode m_PackageDecode{m_Cipher};
  std::atomic<bool> m_DetectedDisConnect = false;
  std::atomic<bool> m_DetectedConnectResult = false;
  std::atomic<bool> m_IsConnected = false;
  LuaFunctionRef m_LuaReceiveCallback;
  LuaFunctionRef m_LuaDisConnectCallBack;
  LuaFunctionRef m_LuaConnectedCallBack;
  /// Last, so that its thread has ended before anything that it uses is destroyed.
  std::unique_ptr<SocketController> m_SocketController;
};

class SocketAgentTcp final : public SocketAgent {
 public:
  SocketAgentTcp();

  bool Connect(const std::string& ip, int port, bool isCdn, const LuaFunctionRef& callBack) override {
    return Open(ip, port, isCdn, callBack);
  }
};

/// Its connect result is what `Connect` answers, and its losses are never reported.
class SocketAgentUdp final : public SocketAgent {
 public:
  SocketAgentUdp();

  bool Connect(const std::string& ip, int port, bool /*isCdn*/, const LuaFunctionRef& /*callBack*/) override {
    return Open(ip, port, false, nullptr);
  }
};

}  // namespace orbis
