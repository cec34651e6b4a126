/*
 * Drives the Google, Facebook and channel logins from both ends: scripts start them, and the test
 * then calls the kept listener from another thread. What the scripts were told shows up in Heard,
 * which steps a frame first. Account ids reach scripts as a hash.
 */
#include "platform/platform_fixture.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using SignInThread = PlatformTest;

// The listener is a global so that a test can release it later from another piece of script.
constexpr const char* kGoogleLogin = R"(
  listener = SDK.GoogleLoginListener()
  listener.onLoginSuccess, listener.onLoginFailed, listener.onLoginExit = Hear("success"), Hear("failed"), Hear("exit")
  SDK.GoogleCenter.LoginGoogle(listener, "SECRET-client"))";

TEST_F(SignInThread, GoogleAnswersWithTheHashOfTheAccount) {
  Launch();
  EXPECT_THAT(CallsOf(kGoogleLogin),
              ElementsAre("GoogleUtils.new(<Activity>)", "static GoogleUtils.checkPlayServices(true)",
                          "GoogleHelper.new(<Activity>)", "GoogleHelper.SetLoginCb(<GoogleLoginListener>)",
                          "GoogleHelper.loginGoogle('SECRET-client')"));
  // No Java handle outlives the login call. The phone still holds the listener, but that is a
  // proxy and not counted.
  EXPECT_EQ(phone->liveHandles, 0);
  phone->CallListener("OnLoginSuccess", {kAccount});
  phone->CallListener("OnLoginFailed");
  phone->CallListener("OnExitLogin");
  // What came in before Release is still heard, and the failure after it is not: hence one
  // "failed" in the list.
  Lua("listener:Release()");
  phone->CallListener("OnLoginFailed");
  EXPECT_THAT(Heard(), ElementsAre(std::string("success ") + kAccountHash, "failed", "exit"));
  EXPECT_EQ(console.Count(std::string("Login GooglePlay success") + kAccountHash), 1);

  phone->Answer("checkPlayServices", false);
  // Without Play services the login stops after the two GoogleUtils calls, and none of the
  // listener's functions runs.
  EXPECT_EQ(CallsOf(kGoogleLogin).size(), 2u);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SignInThread, AnAnswerForTheScriptsOfBeforeARestartIsDropped) {
  Launch();
  Lua(kGoogleLogin);
  RestartGame();
  // The phone still holds the old listener, so the call itself goes through; it just reaches no
  // script.
  phone->CallListener("OnLoginSuccess", {kAccount});
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SignInThread, OnlyTheBridgesOwnFailureReadsAsNoAccount) {
  Launch();
  EXPECT_THAT(LuaError("SDK.FacebookTool.GetFacebookId()"), HasSubstr("InitFacebook"));
  Lua("SDK.FacebookTool.InitFacebook()");
  // Each step replaces the answer before it: null and a BridgeError both read as nil, an id as its
  // hash, and a plain Error gets through to the script.
  for (const auto& [member, script] : {std::pair{"getGid", "return SDK.GoogleCenter.GetGoogleId() or 'none'"},
                                       std::pair{"getFBId", "return SDK.FacebookTool.GetFacebookId() or 'none'"}}) {
    EXPECT_EQ(Lua<std::string>(script), "none");
    phone->Answer(member, kAccount);
    EXPECT_EQ(Lua<std::string>(script), kAccountHash);
    phone->Fail(member, BridgeError("detached"));
    EXPECT_EQ(Lua<std::string>(script), "none");
    phone->Fail(member, Error("illegal state"));
    EXPECT_THAT(LuaError(script), HasSubstr("illegal state"));
  }
}

TEST_F(SignInThread, FacebookIsInitialisedOnce) {
  Launch();
  EXPECT_THAT(CallsOf(R"(
    local listener = SDK.FacebookListener()
    listener.onFBLoginSuccess, listener.onFBLoginExit = Hear("success"), Hear("exit")
    SDK.FacebookTool.InitFacebook()
    SDK.FacebookTool.InitFacebook()
    SDK.FacebookTool.LoginFacebook(listener))"),
              ElementsAre("FacebookHelper.new()", "FacebookHelper.InitFacebook(<Activity>)",
                          "FacebookHelper.LoginFB(<FaceBookListener>)"));
  // The script held the listener in a local only, so this shows that it stays alive without the
  // script's help.
  Lua("collectgarbage()");
  phone->CallListener("OnFBLoginSucces", {kAccount});
  // The script set no function for this one, so it passes without a trace.
  phone->CallListener("OnFBLoginFailed");
  phone->CallListener("OnFBLoginExit");
  EXPECT_THAT(Heard(), ElementsAre(std::string("success ") + kAccountHash, "exit"));
}

TEST_F(SignInThread, ChannelEventsReachQuickCallback) {
  Launch();
  EXPECT_THAT(CallsOf(R"(
    QuickCallback = { onInitFailed = Hear("init failed") }
    function QuickCallback.onLoginSuccess(user) Hear("login")(user.uid, user.token) end
    function QuickCallback.onPaySuccess(result) Hear("paid")(result.orderId) end
    Engine.SceneObject("Channel"):AddComponent(SDK.ChannelHandler):SetListener()
    SDK.ChannelSDK.Instance:Logout()
    SDK.ChannelSDKTool.Pay({ packageId = 1001 }, {}))"),
              ElementsAre("channel.Logout()",
                          "channel.Pay('1001', '勾玉', '10个勾玉', '个', 10, 0.1, 1, 'extparma', '', "
                          "'火星服务器', '1', '000001', '0', '1', '1', 'roleCreateTime')"));
  OnAnotherThread([&channel = *phone->channelListener] {
    channel.onInitFailed(std::make_shared<ChannelErrorMessage>());
    channel.onLoginSuccess(std::make_shared<ChannelUserInfo>(ChannelUserInfo{kAccount, "Ann", "SECRET-token"}));
    channel.onPaySuccess(std::make_shared<ChannelPayResult>(ChannelPayResult{"o1", "c1", ""}));
    // QuickCallback has no function for this; the game answers it with ExitGame.
    channel.onExitSuccess();
  });
  EXPECT_THAT(Heard(), ElementsAre("init failed", fmt::format("login {} SECRET-token", kAccountHash), "paid o1"));
  EXPECT_THAT(phone->TakeCalls(), ElementsAre("channel.ExitGame()"));
}

}  // namespace
}  // namespace orbis
