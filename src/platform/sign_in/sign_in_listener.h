#pragma once

#include "platform/listener_proxy.h"

namespace orbis {

/// Hands the end of a sign-in to the script functions in its three slots.
class SignInListener : public ListenerProxy {
 public:
  /// Empties the slots.
  void Release();

 protected:
  /// `service` is its name in the log.
  SignInListener(std::string_view interfaceName, std::string_view service)
      : ListenerProxy(interfaceName), m_Service(service) {}

  void Succeed(const std::string& account) const;
  void Fail() const;

  ScriptSlot m_OnSuccess;
  ScriptSlot m_OnFailed;
  ScriptSlot m_OnExit;

 private:
  std::string_view m_Service;
};

/// The MD5 of the account that `ask` answers; nothing when there is none or when the bridge itself fails.
std::optional<std::string> AskForAccount(const std::function<JavaValue()>& ask);

}  // namespace orbis
