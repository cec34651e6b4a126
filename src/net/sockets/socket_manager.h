#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/script/lua_value.h"

namespace orbis {

class HttpCreator;
class NetBuffer;
class SocketAgent;

/// The scripts' connections, each under a handle that is never given out again. An unknown handle is passed over.
class SocketManager : public std::enable_shared_from_this<SocketManager> {
 public:
  static void Describe(TypeBuilder<SocketManager>& type);

  /// The device's public address, as the echo service has given it.
  const std::optional<std::string>& IP() const { return m_IP; }
  /// Asks for that address, unless the build names no echo service.
  void Init(const HttpCreator& httpCreator);

  /// Throws unless `protoType` is "tcp" or "udp".
  int CreateSocketAgent(std::string_view protoType);
  /// False when it fails at once. A TCP agent tells `callBack` the result either way.
  bool Connect(int handle, const std::string& ip, int port, bool isCdn, const LuaFunctionRef& callBack);
  void AddAgentListener(int handle, const LuaFunctionRef& receiveCallBack, const LuaFunctionRef& disconnectCallBack);
  /// Leaves the ciphertext in `buffer`.
  void Send(int handle, NetBuffer& buffer);
  /// These two remove agents without calling any of their functions.
  void Disconnect(int handle);
  void Clear();

  /// Calls the agents' functions, which may create and remove agents.
  void Update();

 private:
  std::shared_ptr<SocketAgent> Find(int handle) const;

  int m_AgentHandle = 0;
  std::map<int, std::shared_ptr<SocketAgent>> m_SocketAgentMap;
  std::optional<std::string> m_IP;
};

}  // namespace orbis
