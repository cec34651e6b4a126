/*
 * Tells a client its address and where the game server listens, then answers logins and heartbeats
 * there. The player ids live inside the login handler, so they are kept in memory only and are
 * lost when the server ends.
 */
#include <chrono>

#include "server/features/features.h"
#include "server/messages.pb.h"

namespace orbis {
namespace {

constexpr int64_t kFirstPlayerId = 10001;
constexpr int kStartingLevel = 12;
constexpr std::pair<const char*, int64_t> kStartingStocks[] = {{"food", 128'400}, {"wood", 96'250}, {"gold", 3'200}};

using PlayerIds = std::map<std::string, int64_t>;

int64_t NowMs() { return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1); }

sample::LoginReply LogIn(PlayerIds& players, GameSession& session, const std::string& account) {
  sample::LoginReply reply;
  // A refusal leaves the session's playerId as it was, and the reply carries nothing but the
  // reason.
  if (account.empty()) {
    reply.set_refusal("The account has no name.");
    return reply;
  }
  // The size is read before the insertion, so the first account gets 10001 and the second 10002.
  // For a known account try_emplace inserts nothing and gives back the id it already has.
  session.playerId = players.try_emplace(account, kFirstPlayerId + std::ssize(players)).first->second;
  reply.set_player_id(session.playerId);
  reply.set_name(fmt::format("Commander {}", session.playerId));
  reply.set_level(kStartingLevel);
  reply.set_address(session.publicAddress());
  reply.set_server_time_ms(NowMs());
  for (const auto& [resource, amount] : kStartingStocks) {
    sample::Stock& stock = *reply.add_stocks();
    stock.set_resource(resource);
    stock.set_amount(amount);
  }
  return reply;
}

void AnswerHeartbeat(GameSession& session, const sample::Heartbeat&) {
  sample::Heartbeat reply;
  reply.set_server_time_ms(NowMs());
  session.Send(sample::HEARTBEAT, reply);
}

}  // namespace

void ServeLogin(SampleServer& server) {
  server.http.Route("/ip",
                    [](const ServedRequest& request) { return ServedAnswer{.body = request.peerAddress + "\n"}; });
  // The port is read once, when the route is added. The doubled braces are how fmt writes single
  // ones.
  server.http.Route("/gateway", [port = server.game.port()](const ServedRequest&) {
    return ServedAnswer{.body = fmt::format(R"({{"host":"127.0.0.1","port":{}}})", port),
                        .contentType = "application/json"};
  });

  // The lambda is mutable because each new account adds to the map that it owns.
  server.game.Handle<sample::LoginRequest>(
      sample::LOGIN_REQUEST,
      [players = PlayerIds()](GameSession& session, const sample::LoginRequest& request) mutable {
        session.Send(sample::LOGIN_REPLY, LogIn(players, session, request.account()));
      });
  server.game.Handle<sample::Heartbeat>(sample::HEARTBEAT, AnswerHeartbeat);
}

}  // namespace orbis
