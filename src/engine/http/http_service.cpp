/*
 * Keeps one client in an engine service and updates it at the beginning of each frame.
 */
#include "engine/http/http_service.h"

#include "engine/scene/engine.h"

namespace orbis {
namespace {

struct HttpService {
  HttpService() {
    Engine::current().On(FramePhase::Begin).Subscribe([this] { client.Update(); });
  }

  HttpClient client;
};

}  // namespace

HttpClient& Http() { return Service<HttpService>().client; }

}  // namespace orbis
