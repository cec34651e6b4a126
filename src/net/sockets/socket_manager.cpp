/*
 * Keeps the scripts' socket agents in a table by handle and passes each script call on to the
 * agent found there. Update gives the agents their turn on each tick. Init separately asks an echo
 * service for the public address; the answer is kept in this manager and in a shared service, from
 * which Send reads it for every buffer.
 */
#include "net/sockets/socket_manager.h"

#include "core/log/gated_console.h"
#include "engine/assets/build_settings.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"
#include "net/buffers/ip_address.h"
#include "net/buffers/net_buffer.h"
#include "net/http/http_creator.h"
#include "net/sockets/socket_agent.h"

namespace orbis {
namespace {

constexpr int kEchoTimeoutSeconds = 20;

/// Only the root's manager asks for the address; one that a script has made uses that too.
struct EchoedAddress {
  std::string ip;
};

// Empty until an answer has been stored, so what is sent before then goes out with an empty
// address.
std::string PublicAddress() {
  const EchoedAddress* echoed = CurrentServices().Find<EchoedAddress>();
  return echoed ? echoed->ip : "";
}

}  // namespace

void SocketManager::Describe(TypeBuilder<SocketManager>& type) {
  type.Constructor<>()
      .Method("CreateSocketAgent", &SocketManager::CreateSocketAgent)
      .Method("Connect", &SocketManager::Connect)
      .Defaults(nullptr)
      .Method("AddAgentListener", &SocketManager::AddAgentListener)
      .Defaults(nullptr)
      .Method("Send", &SocketManager::Send)
      .Method("Disconnect", &SocketManager::Disconnect)
      .Method("Clear", &SocketManager::Clear)
      .Method("Update", &SocketManager::Update);
}

void SocketManager::Init(const HttpCreator& httpCreator) {
  const std::shared_ptr<HttpCallRequest> request = httpCreator.NewHttpCallRequest();
  request->url = BuildSettings::Text("PublicAddressUrl");
  if (request->url.empty()) return;
  request->timeout = kEchoTimeoutSeconds;
  // The handler owns a share of the manager, which therefore outlives the request. The manager
  // must itself be held by a shared_ptr, or shared_from_this throws.
  request->CallBack([self = shared_from_this()](const std::string& text) {
    // A network that wants a log-in first answers with a page of its own.
    if (!ParseIpAddress(text)) return;
    self->m_IP = text;
    Service<EchoedAddress>().ip = text;
    GatedConsole::Info("get the wan ip: " + text);
  });
}

int SocketManager::CreateSocketAgent(std::string_view protoType) {
  if (protoType == "tcp") {
    m_SocketAgentMap.emplace(m_AgentHandle, std::make_shared<SocketAgentTcp>());
  } else if (protoType == "udp") {
    m_SocketAgentMap.emplace(m_AgentHandle, std::make_shared<SocketAgentUdp>());
  } else {
    throw Error("an agent is \"tcp\" or \"udp\", not \"{}\"", protoType);
  }
  // Counted up only after an agent was stored, so a refused type uses up no handle: "tcp", a wrong
  // name and "udp" on a new manager give 0, an error and 1.
  return m_AgentHandle++;
}

bool SocketManager::Connect(int handle, const std::string& ip, int port, bool isCdn, const LuaFunctionRef& callBack) {
  const std::shared_ptr<SocketAgent> agent = Find(handle);
  // For an unknown handle this is false and `callBack` is not called.
  return agent && agent->Connect(ip, port, isCdn, callBack);
}

void SocketManager::AddAgentListener(int handle, const LuaFunctionRef& receiveCallBack,
                                     const LuaFunctionRef& disconnectCallBack) {
  if (const std::shared_ptr<SocketAgent> agent = Find(handle)) agent->AddListener(receiveCallBack, disconnectCallBack);
}

void SocketManager::Send(int handle, NetBuffer& buffer) {
  if (const std::shared_ptr<SocketAgent> agent = Find(handle)) agent->Send(buffer, PublicAddress());
}

void SocketManager::Disconnect(int handle) {
  // The entry leaves the table before the agent is disconnected, so nothing that runs during
  // DisConnect can find the handle again.
  if (const auto removed = m_SocketAgentMap.extract(handle)) removed.mapped()->DisConnect();
}

void SocketManager::Clear() {
  while (!m_SocketAgentMap.empty()) Disconnect(m_SocketAgentMap.begin()->first);
}

void SocketManager::Update() {
  // By handle, as any callback may change the table. Agents made meanwhile wait for the next tick.
  const int end = m_AgentHandle;
  // With handles 0, 1 and 2, `end` is 3. If agent 1 removes 2 and creates 3, the search after 1
  // finds 3, which is not below `end`, and the loop stops.
  for (auto next = m_SocketAgentMap.begin(); next != m_SocketAgentMap.end() && next->first < end;) {
    // Copies the pair, so the agent stays alive through its own Update even when a callback
    // disconnects it.
    const auto [handle, agent] = *next;
    agent->Update();
    // Searches afresh because the old iterator may be gone; this works even if `handle` itself was
    // removed.
    next = m_SocketAgentMap.upper_bound(handle);
  }
}

std::shared_ptr<SocketAgent> SocketManager::Find(int handle) const {
  const auto found = m_SocketAgentMap.find(handle);
  return found == m_SocketAgentMap.end() ? nullptr : found->second;
}

}  // namespace orbis
