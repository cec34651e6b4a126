#include "platform/sign_in/channel_handler.h"
#include "core/lua/co_call_runner.h"

#include <atomic>

#include "core/log/gated_console.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

using User = std::shared_ptr<ChannelUserInfo>;
using PayResult = std::shared_ptr<ChannelPayResult>;
using Failure = std::shared_ptr<ChannelErrorMessage>;

template <class Record>
Record& Require(const std::shared_ptr<Record>& record) {
  if (!record) throw Error("the channel event has no record");
  return *record;
}

}  // namespace

class ChannelHandler::Events final : public ChannelListener {
 public:
  void onInitSuccess() override { Forward("InitSuccess"); }
  void onInitFailed(Failure) override { Forward("InitFailed"); }
  void onLoginSuccess(User user) override { ForwardUser("LoginSuccess", user); }
  void onSwitchAccountSuccess(User user) override { ForwardUser("SwitchAccountSuccess", user); }
  void onLoginFailed(Failure) override { Forward("LoginFailed"); }
  void onLogoutSuccess() override { Forward("LogoutSuccess"); }
  void onPayFailed(PayResult result) override { Forward("PayFailed", result); }
  void onPayCancel(PayResult result) override { Forward("PayCancel", result); }

  void onPaySuccess(PayResult result) override {
    // A copy, since the script may change the record as soon as it has been handed over.
    const ChannelPayResult shown = Require(result);
    Hear("PaySuccess", [&] {
      CoCall("PaySuccess", result);
      ShowLog("orderId", shown.orderId);
      ShowLog("cpOrderId", shown.cpOrderId);
      ShowLog("extraParam", shown.extraParam);
    });
  }

  void onExitSuccess() override {
    Hear("ExitSuccess", [] { Host().channel->ExitGame(); });
  }

  std::atomic<bool> listening = true;

 private:
  template <class... Arguments>
  static void CoCall(std::string_view event, const Arguments&... arguments) {
    CoCallRunner::instance().LuaCoCall(fmt::format("QuickCallback.on{}", event), arguments...);
  }

  template <class Reaction>
  void Hear(std::string_view event, const Reaction& react) const {
    if (!listening) return;
    m_Gate.Pass([&] {
      GatedConsole::Info(event);
      react();
    });
  }

  template <class... Arguments>
  void Forward(std::string_view event, const Arguments&... arguments) const {
    Hear(event, [&] { CoCall(event, arguments...); });
  }

  void ForwardUser(std::string_view event, const User& user) const {
    Require(user).uid = HideAccount(Require(user).uid);
    const ChannelUserInfo shown = *user;
    Hear(event, [&] {
      CoCall(event, user);
      ShowLog("uid", shown.uid);
      ShowLog("userName", shown.userName);
    });
  }

  AnswerGate m_Gate = PlatformGate();
};

void ChannelHandler::Describe(TypeBuilder<ChannelHandler>& type) {
  using Self = ChannelHandler&;
  type.Property("onChannelLoginSuccess", &ChannelHandler::m_OnChannelLoginSuccess)
      .Property("onLoginLuaFailed", &ChannelHandler::m_OnLoginLuaFailed)
      .Method("SetListener", &ChannelHandler::SetListener)
      .Method("ShowLog", [](Self, std::string_view name, std::string_view key) { ShowLog(name, key); })
      .Method("onInitSuccess", [](Self self) { self.m_Events->onInitSuccess(); })
      .Method("onInitFailed", [](Self self, Failure error) { self.m_Events->onInitFailed(error); })
      .Method("onLoginSuccess", [](Self self, User user) { self.m_Events->onLoginSuccess(user); })
      .Method("onSwitchAccountSuccess", [](Self self, User user) { self.m_Events->onSwitchAccountSuccess(user); })
      .Method("onLoginFailed", [](Self self, Failure error) { self.m_Events->onLoginFailed(error); })
      .Method("onLogoutSuccess", [](Self self) { self.m_Events->onLogoutSuccess(); })
      .Method("onPaySuccess", [](Self self, PayResult result) { self.m_Events->onPaySuccess(result); })
      .Method("onPayFailed", [](Self self, PayResult result) { self.m_Events->onPayFailed(result); })
      .Method("onPayCancel", [](Self self, PayResult result) { self.m_Events->onPayCancel(result); })
      .Method("onExitSuccess", [](Self self) { self.m_Events->onExitSuccess(); });
}

ChannelHandler::ChannelHandler() : m_Events(std::make_shared<Events>()) {}

void ChannelHandler::SetListener() {
  GatedConsole::Info("ChannelHandler listens to the channel SDK");
  Host().channel->SetListener(m_Events);
}

void ChannelHandler::ShowLog(std::string_view name, std::string_view key) {
  GatedConsole::Info(fmt::format("{}:={}", name, key));
}

void ChannelHandler::OnDestroy() { m_Events->listening = false; }

}  // namespace orbis
