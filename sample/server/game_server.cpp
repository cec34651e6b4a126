/*
 * Runs a TCP server whose accepting, reading, writing and message handling share one background
 * thread. Calls from outside post their work to that thread, so the handler map and the list of
 * connections need no lock. Received chunks pass through the framing, and the first two bytes of
 * each message choose its handler; replies wait in a queue for each connection.
 */
#include "server/game_server.h"

#include <arpa/inet.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <deque>
#include <map>
#include <thread>

#include "engine/base/console.h"
#include "net/buffers/big_endian.h"
#include "server/server_framing.h"

namespace orbis {
namespace {

using asio::ip::tcp;
using Handlers = std::map<uint16_t, GameServer::Handler>;

/// Lives for as long as one of its reads or writes is under way.
class Connection final : public GameSession, public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, const Handlers& handlers) : m_Socket(std::move(socket)), m_Handlers(handlers) {
    asio::error_code ignored;
    m_Socket.set_option(tcp::no_delay(true), ignored);
  }

  void Read() {
    // The captured pointer keeps the socket and the chunk alive until the read ends. After an
    // error or the end of the stream no new read starts, so the connection goes once nothing else
    // holds it.
    m_Socket.async_read_some(asio::buffer(m_Chunk), [self = shared_from_this()](asio::error_code error, size_t count) {
      if (!error) self->OnChunk(count);
    });
  }

  void SendBytes(uint16_t id, std::string_view body) override {
    m_Outbox.push_back(m_Framing.Encode(ToBigEndian(id).append(body)));
    // Only one write may be under way, or the bytes of two messages could mix. A size of 1 means
    // that the queue was empty; otherwise the running write goes on to this message when it ends.
    if (m_Outbox.size() == 1) Write();
  }

  void Close() override {
    asio::error_code ignored;
    m_Socket.close(ignored);
  }

  // Four bytes are an IPv4 address and sixteen an IPv6 one; for any other length the answer is
  // empty.
  std::string publicAddress() const override {
    const std::string& bytes = m_Framing.address();
    if (bytes.size() != sizeof(in_addr) && bytes.size() != sizeof(in6_addr)) return {};
    std::array<char, INET6_ADDRSTRLEN> text;
    return inet_ntop(bytes.size() == sizeof(in_addr) ? AF_INET : AF_INET6, bytes.data(), text.data(), text.size());
  }

 private:
  void OnChunk(size_t count) {
    try {
      m_Framing.Feed({m_Chunk.data(), count});
      while (const std::optional<std::string> message = m_Framing.NextMessage()) Dispatch(*message);
      // The next read waits until the chunk's messages are handled, since it overwrites m_Chunk. A
      // chunk may complete several messages or none.
      Read();
    } catch (const std::exception& error) {
      // Whatever the framing or a handler throws ends this connection alone; the server goes on.
      Console::Warning(fmt::format("The server closes a connection: {}", error.what()));
      Close();
    }
  }

  void Dispatch(std::string_view message) {
    if (message.size() < sizeof(uint16_t)) throw Error("a message has no id");
    const auto id = FromBigEndian<uint16_t>(message);
    const auto found = m_Handlers.find(id);
    if (found == m_Handlers.end()) throw Error("nothing handles message {}", id);
    found->second(*this, message.substr(sizeof id));
  }

  void Write() {
    asio::async_write(m_Socket, asio::buffer(m_Outbox.front()),
                      [self = shared_from_this()](asio::error_code error, size_t) {
                        // The write reads straight from the front string, so that is removed only
                        // once the write has ended. Adding to the back of a deque does not move
                        // it.
                        self->m_Outbox.pop_front();
                        if (!error && !self->m_Outbox.empty()) self->Write();
                      });
  }

  tcp::socket m_Socket;
  // Refers to the listener's map, so a handler added later also serves connections that are
  // already open.
  const Handlers& m_Handlers;
  ServerFraming m_Framing;
  std::array<char, 16384> m_Chunk;
  std::deque<std::string> m_Outbox;
};

}  // namespace

class GameServer::Listener {
 public:
  Listener() {
    // Accepting starts before the thread does, because run() returns at once when the context has
    // no work.
    Accept();
    m_Thread = std::thread([this] { m_Context.run(); });
  }

  ~Listener() {
    // The thread uses the other members, so it must have ended before they go. Work still waiting
    // in the context is not run.
    m_Context.stop();
    m_Thread.join();
  }

  int port() const { return m_Port; }

  void Handle(uint16_t id, Handler handler) {
    asio::post(m_Context, [this, id, handler = std::move(handler)] { m_Handlers[id] = handler; });
  }

  void ForEachSession(std::function<void(GameSession&)> visit) {
    asio::post(m_Context, [this, visit = std::move(visit)] {
      for (const std::weak_ptr<Connection>& entry : m_Connections) {
        if (const std::shared_ptr<Connection> connection = entry.lock()) Guarded([&] { visit(*connection); });
      }
    });
  }

 private:
  void Accept() {
    m_Acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (!error) {
        const auto connection = std::make_shared<Connection>(std::move(socket), m_Handlers);
        // The list holds weak pointers and so keeps no connection alive; the entries of ended ones
        // are cleared out at the next arrival.
        std::erase_if(m_Connections, [](const std::weak_ptr<Connection>& entry) { return entry.expired(); });
        m_Connections.push_back(connection);
        connection->Read();
      }
      Accept();
    });
  }

  // Must stay above the context: destroying the context drops its pending operations and the
  // connections they hold, which refer to this map.
  Handlers m_Handlers;
  std::vector<std::weak_ptr<Connection>> m_Connections;
  asio::io_context m_Context;
  // Port 0 lets the system choose a free one, which m_Port then reads; it must therefore be
  // declared after the acceptor. Only this machine can connect.
  tcp::acceptor m_Acceptor{m_Context, {asio::ip::address_v4::loopback(), 0}};
  const int m_Port = m_Acceptor.local_endpoint().port();
  std::thread m_Thread;
};

GameServer::GameServer() : m_Listener(std::make_unique<Listener>()) {}

GameServer::~GameServer() = default;

int GameServer::port() const { return m_Listener->port(); }

void GameServer::HandleBytes(uint16_t id, Handler handler) { m_Listener->Handle(id, std::move(handler)); }

void GameServer::ForEachSession(std::function<void(GameSession&)> visit) {
  m_Listener->ForEachSession(std::move(visit));
}

}  // namespace orbis
