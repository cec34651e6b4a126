#include "platform/sign_in/google_center.h"

#include "core/log/gated_console.h"
#include "engine/reflect/type_builder.h"
#include "platform/host/java_classes.h"
#include "platform/vantor_sdk_tool.h"

namespace orbis {

void GoogleBase::Describe(TypeBuilder<GoogleBase>& type) { type.Static("CheckGoogleService", &CheckGoogleService); }

bool GoogleBase::CheckGoogleService(bool showTips) {
  const JavaHandle utils = Host().java->New(kJavaGoogleUtils, {VantorSDKTool::GetHostActivity()});
  const bool supported = JavaCast<bool>(utils->CallStatic("checkPlayServices", {showTips}));
  GatedConsole::Info(fmt::format("isSupport Google={}", supported ? "True" : "False"));
  return supported;
}

void GoogleLoginListener::Describe(TypeBuilder<GoogleLoginListener>& type) {
  DescribeLocked<&GoogleLoginListener::m_OnSuccess>(type, "onLoginSuccess");
  DescribeLocked<&GoogleLoginListener::m_OnFailed>(type, "onLoginFailed");
  DescribeLocked<&GoogleLoginListener::m_OnExit>(type, "onLoginExit");
  type.Constructor<>()
      .Method("OnLoginSuccess", &GoogleLoginListener::OnLoginSuccess)
      .Method("OnLoginFailed", &GoogleLoginListener::OnLoginFailed)
      .Method("OnExitLogin", &GoogleLoginListener::OnExitLogin)
      .Method("Release", &GoogleLoginListener::Release);
}

GoogleLoginListener::GoogleLoginListener() : SignInListener(kJavaGoogleLoginListener, "GooglePlay") {}

void GoogleLoginListener::OnExitLogin() const {
  GatedConsole::Info("Login GooglePlay exit");
  m_OnExit.CoCall();
}

void GoogleLoginListener::Dispatch(std::string_view method, const JavaArguments& arguments) {
  if (method == "OnLoginSuccess") return OnLoginSuccess(TextAt(arguments, 0));
  if (method == "OnLoginFailed") return OnLoginFailed();
  if (method == "OnExitLogin") return OnExitLogin();
  ThrowUnknownMethod(method);
}

void GoogleCenter::Describe(TypeBuilder<GoogleCenter>& type) {
  type.Static("LoginGoogle", &LoginGoogle).Static("GetGoogleId", &GetGoogleId);
}

void GoogleCenter::LoginGoogle(std::shared_ptr<GoogleLoginListener> loginCb, const std::string& clientId) {
  if (!GoogleBase::CheckGoogleService(true)) return;
  const JavaHandle helper = Host().java->New(kJavaGoogleHelper, {VantorSDKTool::GetHostActivity()});
  helper->Call("SetLoginCb", {std::move(loginCb)});
  helper->Call("loginGoogle", {clientId});
}

std::optional<std::string> GoogleCenter::GetGoogleId() {
  if (!GoogleBase::CheckGoogleService(false)) return std::nullopt;
  return AskForAccount([] {
    const JavaHandle activity = VantorSDKTool::GetHostActivity();
    return Host().java->New(kJavaGoogleHelper, {activity})->CallStatic("getGid", {activity});
  });
}

}  // namespace orbis
