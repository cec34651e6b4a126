/*
 * Checks the two push services and the local notifications against the scripted phone. Tokens and
 * messages come in from another thread, and the tests then look at the calls that the phone wrote
 * down, at what scripts can read and at the console. Launch takes the boot calls, so a later
 * TakeCalls holds just what came after.
 */
#include "platform/platform_fixture.h"
#include "platform/push/cloud_push.h"
#include "platform/push/push_manager.h"

namespace orbis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using PushThread = PlatformTest;

TEST_F(PushThread, TheCloudServiceStartsAtBootAndGivesItsToken) {
  const Texts boot = Launch();
  EXPECT_THAT(boot, Contains("cloud.CheckAndFixDependencies()"));
  EXPECT_THAT(boot, testing::Not(Contains(HasSubstr("RemotePush"))));
  // The fake keeps the callback after it has run, so one check can be answered twice, first with a
  // failure and then with success. Both answers together lead to a single
  // SetTokenRegistrationOnInit.
  OnAnotherThread([&] { phone->answerDependencies(DependencyStatus::UnavailableUpdating); });
  EXPECT_EQ(console.Count("UnavailableUpdating"), 1);
  EXPECT_FALSE(CloudPushHandler::Instance().IsSupported());

  OnAnotherThread([&] {
    phone->answerDependencies(DependencyStatus::Available);
    phone->cloudListener->OnTokenReceived("SECRET-token");
    phone->cloudListener->OnMessageReceived({.notification = {}, .from = "us", .link = "", .data = {{"fort", "7"}}});
  });
  EXPECT_THAT(phone->TakeCalls(), ElementsAre("cloud.SetTokenRegistrationOnInit(true)"));
  EXPECT_EQ(Lua<std::string>("return SDK.DeviceInfo.GetDeviceToken()"), "SECRET-token");
  EXPECT_THAT(console.lines(), testing::IsSupersetOf({"from: us", "data:", "  fort: 7"}));
  // Neither part is printed when the message has no notification and an empty link.
  EXPECT_EQ(console.Count("title: ") + console.Count("link: "), 0);

  StopEngine();
  EXPECT_EQ(phone->cloudListener, nullptr);
}

TEST_F(PushThread, TheSecondServiceStartsWhenItHasSettings) {
  phone->Answer("checkPlayServices", false);
  Texts boot = Launch("RemotePushAccessId = 5000000001\nRemotePushAccessKey = 'SECRET'");
  // Boot goes on to other calls, so just the first eight are compared. Had there been fewer,
  // resize would pad with empty texts and the match would fail.
  boot.resize(8);
  EXPECT_THAT(boot, ElementsAre("GoogleUtils.new(<Activity>)", "static GoogleUtils.checkPlayServices(false)",
                                "static RemotePush.getInstance()", "RemotePush.init(<Activity>, <RemotePushListener>)",
                                "RemotePush.enableDebug(false)", "RemotePush.setAccessId(5000000001L)",
                                "RemotePush.setAccessKey('SECRET')", "RemotePush.registerPush()"));
  phone->CallListener("OnRegisterSuccess", {"SECRET-token"});
  EXPECT_EQ(Lua<std::string>("return SDK.DeviceInfo.RemotePushToken"), "SECRET-token");

  const IPush* first = &PushManager::Instance();
  // A second PushManager gives way to the first: after one frame its whole object is gone.
  const Ref<SceneObject> second = SceneObject::Create("Second").AddComponent<PushManager>().object();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&PushManager::Instance(), first);
}

TEST_F(PushThread, NotificationsAreScheduledAndARestartClearsThem) {
  Launch();
  // The delay goes from seconds to milliseconds, 60 to 60000L. Id and delay default to 0 and a
  // number serves as title, but a table without a body raises an error and sends nothing.
  EXPECT_THAT(CallsOf(R"(
    SDK.NotificationTool.SendOncePush({ pushId = 3, title = "Fort", body = "Built", delay = 60 })
    SDK.NotificationTool.SendOncePush({ title = 1, body = "" })
    assert(not pcall(SDK.NotificationTool.SendOncePush, { title = "no body" }))
    SDK.NotificationTool.CancelPush(3))"),
              ElementsAre("notifications.Send(3, 60000L, 'Fort', 'Built', '#ff4444ff', true, '', 'default', 0)",
                          "notifications.Send(0, 0L, '1', '', '#ff4444ff', true, '', 'default', 0)",
                          "notifications.Cancel(3)"));
  RestartGame();
  EXPECT_THAT(phone->TakeCalls(), Contains("notifications.ClearAll()"));
}

}  // namespace
}  // namespace orbis
