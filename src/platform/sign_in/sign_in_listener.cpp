#include "platform/sign_in/sign_in_listener.h"

#include "core/crypto/digest.h"
#include "core/log/gated_console.h"

namespace orbis {

void SignInListener::Release() {
  for (ScriptSlot* slot : {&m_OnSuccess, &m_OnFailed, &m_OnExit}) slot->Store(nullptr);
}

void SignInListener::Succeed(const std::string& account) const {
  const std::string hidden = HideAccount(account);
  GatedConsole::Info(fmt::format("Login {} success{}", m_Service, hidden));
  m_OnSuccess.CoCall(hidden);
}

void SignInListener::Fail() const {
  GatedConsole::Info(fmt::format("Login {} failed", m_Service));
  m_OnFailed.CoCall();
}

std::optional<std::string> AskForAccount(const std::function<JavaValue()>& ask) {
  try {
    return MD5Utils::GetMD5(JavaText(ask()));
  } catch (const BridgeError&) {
    return std::nullopt;
  }
}

}  // namespace orbis
