#include "platform/sign_in/facebook_tool.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"
#include "platform/host/java_classes.h"
#include "platform/vantor_sdk_tool.h"

namespace orbis {
namespace {

struct FacebookState {
  JavaHandle helper;
};

JavaObject& Helper() {
  const JavaHandle& helper = Service<FacebookState>().helper;
  if (!helper) throw Error("FacebookTool.InitFacebook has not been called");
  return *helper;
}

}  // namespace

void FacebookListener::Describe(TypeBuilder<FacebookListener>& type) {
  DescribeLocked<&FacebookListener::m_OnSuccess>(type, "onFBLoginSuccess");
  DescribeLocked<&FacebookListener::m_OnFailed>(type, "onFBLoginFailed");
  DescribeLocked<&FacebookListener::m_OnExit>(type, "onFBLoginExit");
  type.Constructor<>().Method("Release", &FacebookListener::Release);
}

FacebookListener::FacebookListener() : SignInListener(kJavaFacebookListener, "Facebook") {}

void FacebookListener::Dispatch(std::string_view method, const JavaArguments& arguments) {
  // So spelled on the Android interface.
  if (method == "OnFBLoginSucces") return Succeed(TextAt(arguments, 0));
  if (method == "OnFBLoginFailed") return Fail();
  if (method == "OnFBLoginExit") return m_OnExit.CoCall();
  ThrowUnknownMethod(method);
}

void FacebookTool::Describe(TypeBuilder<FacebookTool>& type) {
  type.Static("InitFacebook", &InitFacebook)
      .Static("LoginFacebook", &LoginFacebook)
      .Static("GetFacebookId", &GetFacebookId)
      .Static("ShareFacebook", &ShareFacebook);
}

void FacebookTool::InitFacebook() {
  JavaBridge& java = *Host().java;
  JavaHandle& kept = Service<FacebookState>().helper;
  if (kept) return;
  JavaHandle helper = java.New(kJavaFacebookHelper);
  helper->Call("InitFacebook", {VantorSDKTool::GetHostActivity()});
  kept = std::move(helper);
}

void FacebookTool::LoginFacebook(std::shared_ptr<FacebookListener> fbCallback) {
  Helper().Call("LoginFB", {std::move(fbCallback)});
}

std::optional<std::string> FacebookTool::GetFacebookId() {
  return AskForAccount([] { return Helper().Call("getFBId"); });
}

}  // namespace orbis
