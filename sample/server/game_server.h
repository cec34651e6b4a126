#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace orbis {

/// One client, as a handler sees it. Only for the server's thread.
class GameSession {
 public:
  /// `message` is one of those in messages.proto.
  template <class Message>
  void Send(uint16_t id, const Message& message) {
    SendBytes(id, message.SerializeAsString());
  }

  virtual void SendBytes(uint16_t id, std::string_view body) = 0;
  virtual void Close() = 0;
  /// The public address that the client's frames carry; empty if they carry none.
  virtual std::string publicAddress() const = 0;

  /// 0 until the client has logged in.
  int64_t playerId = 0;

 protected:
  ~GameSession() = default;
};

/// A TCP server on a free loopback port that hands each message to the handler of its id. All handlers run on its one
/// thread, so the state that they share needs no lock. A client that breaks the protocol, sends an unknown id or makes
/// its handler throw is closed.
class GameServer {
 public:
  using Handler = std::function<void(GameSession&, std::string_view body)>;

  GameServer();
  ~GameServer();

  int port() const;

  /// In place of any earlier handler of that id.
  void HandleBytes(uint16_t id, Handler handler);

  template <class Request>
  void Handle(uint16_t id, std::function<void(GameSession&, const Request&)> handler) {
    HandleBytes(id, [id, handler](GameSession& session, std::string_view body) {
      Request request;
      if (!request.ParseFromString(std::string(body))) throw Error("message {} is malformed", id);
      handler(session, request);
    });
  }

  /// From any thread: runs `visit` for every client, soon, on the server's thread.
  void ForEachSession(std::function<void(GameSession&)> visit);

 private:
  class Listener;

  std::unique_ptr<Listener> m_Listener;
};

}  // namespace orbis
