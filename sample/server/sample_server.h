#pragma once

#include "server/game_server.h"
#include "server/http_server.h"

namespace orbis {

/// The stand-in for everything that the sample game expects on the network. It serves while it exists.
struct SampleServer {
  /// `sample` is the sample game's folder. Port 0 takes a free one; "/gateway" tells clients the game server's.
  explicit SampleServer(const Path& sample, int httpPort = 0);

  GameServer game;
  HttpServer http;
};

}  // namespace orbis
