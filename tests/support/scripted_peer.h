#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orbis {

/// The server's end of one TCP connection. Every call blocks, and none raises a signal.
class PeerConnection {
 public:
  explicit PeerConnection(int socket) : m_Socket(socket) {}
  PeerConnection(const PeerConnection&) = delete;
  PeerConnection& operator=(const PeerConnection&) = delete;
  ~PeerConnection();

  /// Fewer bytes only when the client has gone.
  std::string Read(size_t count);
  /// Up to and including the empty line of an HTTP request.
  std::string ReadHttpHead();
  /// False when the client has gone.
  bool Write(std::string_view bytes);
  void AwaitClose();
  /// Makes the end of the script a reset in place of an orderly close.
  void ResetOnClose();

 private:
  int m_Socket;
};

/// A TCP server on a free loopback port that behaves as badly as a test likes: on its own thread it plays one script a
/// connection, in order, and closes the connection after each.
class ScriptedPeer {
 public:
  using Script = std::function<void(PeerConnection&)>;

  explicit ScriptedPeer(std::vector<Script> scripts);
  /// Waits for a script that is playing, so its client must be closed first.
  ~ScriptedPeer();

  int port() const { return m_Port; }
  std::string Url(std::string_view path = {}) const;

 private:
  int m_Socket;
  int m_Port;
  std::thread m_Thread;
};

}  // namespace orbis
