#pragma once

#include "platform/answer_gate.h"
#include "platform/host/platform_host.h"

namespace orbis {

/// The scene object to which outside SDKs are told to send their messages.
inline constexpr const char* kRootObjectName = "GameController";

/// The running engine's `PlatformHost`: the desktop's, unless another was provided as a service.
PlatformHost& Host();

/// The running engine's gate. It closes when the application quits.
AnswerGate PlatformGate();

/// How the outside world calls the described methods of the named object's components, on the main thread. Warns when
/// nothing receives the message.
void SendSceneMessage(std::string_view objectName, std::string_view method, const std::string& text);

/// Its MD5, which is all that scripts and logs get to see of an account.
std::string HideAccount(std::string_view account);

}  // namespace orbis
