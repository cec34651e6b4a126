#pragma once

#include <memory>

#include "net/sockets/socket_controller.h"

namespace orbis {

/// The UDP transport, one frame a datagram. It reports neither connects nor losses, hears its server alone, and drops
/// datagrams while the receiver is saturated.
std::unique_ptr<SocketController> MakeSocketControllerUdp(SocketController::Hooks hooks);

}  // namespace orbis
