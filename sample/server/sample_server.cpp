/*
 * Hands the server, with both its listeners already constructed, to each feature in turn to be set
 * up.
 */
#include "server/sample_server.h"

#include "server/features/features.h"

namespace orbis {

SampleServer::SampleServer(const Path& sample, int httpPort) : http(httpPort) {
  ServeUpdate(*this, sample / "Update");
  ServeLogin(*this);
  ServeBattle(*this);
  ServeWorld(*this);
  ServeEditorBattles(*this);
  ServePages(*this);
}

}  // namespace orbis
