/*
 * Plays scripts to clients over real loopback sockets. The constructor listens before it starts
 * the thread, so a client can connect as soon as the object exists. The thread accepts one
 * connection at a time and closes it when its script returns. The destructor shuts the listening
 * socket down to wake a waiting accept, joins the thread and only then closes the socket.
 */
#include "support/scripted_peer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace orbis {
namespace {

/// Ends a script whose client never speaks or listens, so that a failing test does not hang.
constexpr timeval kPatience = {.tv_sec = 20};

void Configure(int socket) {
  const int on = 1;
  // Lets small writes leave at once instead of being held back and merged.
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
}

}  // namespace

PeerConnection::~PeerConnection() { close(m_Socket); }

std::string PeerConnection::Read(size_t count) {
  std::string bytes(count, 0);
  // MSG_WAITALL waits for the full count, but a close, an error or the timeout ends it early. The
  // -1 of an error becomes 0 and so an empty string.
  bytes.resize(count == 0 ? 0 : std::max<ssize_t>(recv(m_Socket, bytes.data(), count, MSG_WAITALL), 0));
  return bytes;
}

std::string PeerConnection::ReadHttpHead() {
  std::string head;
  while (!head.ends_with("\r\n\r\n")) {
    // One byte at a time, so that a later `Read` starts exactly at the body.
    const std::string next = Read(1);
    if (next.empty()) break;
    head += next;
  }
  return head;
}

bool PeerConnection::Write(std::string_view bytes) {
  return send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

void PeerConnection::AwaitClose() {
  while (!Read(4096).empty()) continue;
}

void PeerConnection::ResetOnClose() {
  // With a linger time of zero, `close` drops unsent data and sends a reset.
  const linger none = {.l_onoff = 1, .l_linger = 0};
  setsockopt(m_Socket, SOL_SOCKET, SO_LINGER, &none, sizeof none);
}

ScriptedPeer::ScriptedPeer(std::vector<Script> scripts) : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port stays 0, so the system picks a free one, which `getsockname` writes back.
  sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(m_Socket, generic, size) != 0 || listen(m_Socket, SOMAXCONN) != 0 ||
      getsockname(m_Socket, generic, &size) != 0) {
    throw Error("cannot listen on the loopback address");
  }
  m_Port = ntohs(address.sin_port);
  m_Thread = std::thread([this, scripts = std::move(scripts)] {
    for (const Script& script : scripts) {
      const int accepted = accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC);
      if (accepted < 0) return;
      Configure(accepted);
      PeerConnection connection(accepted);
      script(connection);
    }
  });
}

ScriptedPeer::~ScriptedPeer() {
  shutdown(m_Socket, SHUT_RDWR);
  m_Thread.join();
  close(m_Socket);
}

std::string ScriptedPeer::Url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", m_Port, path);
}

}  // namespace orbis
