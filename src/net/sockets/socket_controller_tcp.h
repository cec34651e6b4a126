#pragma once

#include <memory>

#include "net/sockets/socket_controller.h"

namespace orbis {

/// The TCP transport. It reports the result of a connect and the loss of a connection, and stops reading while the
/// receiver is saturated. Sending blocks; a server that takes nothing for five seconds counts as lost.
std::unique_ptr<SocketController> MakeSocketControllerTcp(SocketController::Hooks hooks);

}  // namespace orbis
