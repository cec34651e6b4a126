/*
 * Runs the attribution, crash report and customer service tools and compares the calls that reach
 * their fakes, in order. User ids must arrive at the crash service and in the console as their MD5
 * hash, while the customer service itself gets the plain id.
 */
#include "platform/platform_fixture.h"
#include "platform/reports/crash_report_tool.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Reports = PlatformTest;
using CustomerService = PlatformTest;

TEST_F(Reports, AttributionEventsGoOutAsText) {
  Launch();
  phone->Answer("getString", "a1");
  // A nil table goes out as {}, and numbers become text, 1.99 as '1.99'. A table with a list entry
  // raises an error and leaves no call.
  EXPECT_THAT(
      CallsOf(R"(
    local tool = SDK.AttributionTool
    tool.Init("SECRET-dev", "SECRET-app")
    tool.TrackEvent("level", "3")
    tool.TrackRichEvent("open", nil)
    tool.TrackRichEvent("buy", { price = 1.99, item = "gems" })
    assert(not pcall(tool.TrackRichEvent, "list", { "first" }))
    tool.StopTracking(true))"),
      ElementsAre("attribution.SetDebug(true)", "attribution.SetAppId('com.example.game')", testing::_, testing::_,
                  "attribution.SetAndroidId('a1')", "attribution.Start('SECRET-dev', 'GameController')",
                  "attribution.SetCollectImei(false)", "attribution.TrackEvent('level', '3')",
                  "attribution.TrackRichEvent('open', {})",
                  "attribution.TrackRichEvent('buy', {item='gems' price='1.99'})", "attribution.StopTracking(true)"));
}

TEST_F(Reports, CrashReportsStartWithTheirObject) {
  Launch("CrashReportAppId = 'SECRET'");
  // The id has to be answered before the component is added, because SetUserId is expected among
  // the calls of its start.
  phone->Answer("getUdid", kAccount);
  SceneObject::Create("Crashes").AddComponent<CrashReportTool>();
  Step();
  EXPECT_THAT(phone->TakeCalls(),
              ElementsAre("crashes.SetDebugMode(false)", "crashes.Init('SECRET')", testing::_, testing::_,
                          fmt::format("crashes.SetUserId('{}')", kAccountHash), "crashes.EnableExceptionHandler()"));
}

TEST_F(CustomerService, DoesNothingBeforeInit) {
  Launch();
  Lua("SDK.CustomerServiceTool.ShowFAQs(); SDK.CustomerServiceTool.ShowContactUs()");
  engine().Quit();
  EXPECT_THAT(phone->TakeCalls(), IsEmpty());
}

TEST_F(CustomerService, RunsFromInstallToQuit) {
  Launch();
  // The settings are sorted by key, so enableContactUs opens the text of ShowConversation and its
  // beginning is enough to tell it. The number 42 arrives as the text '42', and the email that the
  // script did not give as ''.
  EXPECT_THAT(
      CallsOf(R"(
        local tool = SDK.CustomerServiceTool
        tool.Init("SECRET-key", "help.example", "app")
        tool.LoginCustomerService("SECRET-account", "Ann")
        tool.ShowFAQs()
        tool.ShowSingleFAQ(42)
        tool.ShowContactUs()
        tool.LogoutCustomerService())"),
      ElementsAre("support.Install('SECRET-key', 'help.example', 'app', {callbackObject='GameController' "
                  "disableEntryExitAnimations='no' enableDefaultFallbackLanguage='yes' enableInAppNotification='yes' "
                  "enableInboxPolling='no' enableLogging='no' screenOrientation=1})",
                  "support.RegisterForNotifications()", "support.RequestUnreadMessagesCount(true)",
                  "support.Login('SECRET-account', '', 'Ann')", "support.ShowFAQs()", "support.ShowSingleFAQ('42')",
                  HasSubstr("support.ShowConversation({enableContactUs='after_viewing_faqs' "), "support.Logout()"));

  // These go to the object named as callbackObject above. Each of the three is logged, even the
  // one whose text is not JSON.
  SendSceneMessage("GameController", "OnSessionBegan", "");
  SendSceneMessage("GameController", "OnSurveyCompleted", "not JSON");
  SendSceneMessage("GameController", "OnAuthenticationFailed",
                   R"({"identifier": "SECRET-account", "authToken": "SECRET-token", "reason": "expired"})");
  EXPECT_EQ(console.Count("Customer service: "), 3);
  EXPECT_EQ(console.Count(fmt::format("user {}, expired", kAccountHash)), 1);

  // After Init, quitting is passed on to the service; the test above shows that without Init it is
  // not.
  engine().Quit();
  EXPECT_THAT(phone->TakeCalls(), ElementsAre("support.OnApplicationQuit()"));
}

}  // namespace
}  // namespace orbis
