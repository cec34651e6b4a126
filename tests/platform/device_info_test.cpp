#include "platform/host/desktop/desktop_host.h"
#include "platform/platform_fixture.h"

namespace orbis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using DeviceInfoThread = PlatformTest;

TEST_F(DeviceInfoThread, ScriptsReadTheDevice) {
  Launch();
  const std::pair<int, std::string> languages[] = {
      {17, "Hebrew iw"}, {22, "Japanese jp"}, {41, "ChineseTraditional tw"}, {43, "Unknown en"}, {-1, "Unknown en"}};
  for (const auto& [number, expected] : languages) {
    phone->language = static_cast<SystemLanguage>(number);
    EXPECT_EQ(Lua<std::string>("return SDK.DeviceInfo.GetSystemLang() .. ' ' .. SDK.DeviceInfo.GetLangCode()"),
              expected);
  }
  EXPECT_EQ(Lua<std::string>("return SDK.DeviceInfo.GetNetSatus()"), "network disable");
  phone->reachability = NetworkReachability::CarrierNetwork;
  EXPECT_EQ(Lua<std::string>("return SDK.DeviceInfo.GetNetSatus()"), "4G");

  const auto addressAmong = [&](std::vector<NetworkInterface> interfaces) {
    phone->interfaces = std::move(interfaces);
    return Lua<std::string>("return SDK.DeviceInfo.GetMacAddr()");
  };
  EXPECT_EQ(addressAmong({}), "");
  EXPECT_EQ(addressAmong({{"lo", {}}, {"rmnet0", {0x0a, 0xff}}, {"wlan0", {1, 2}}}), "0AFF");
  EXPECT_EQ(addressAmong({{"wlan0", {}}, {"rmnet0", {1}}}), "");
}

TEST_F(DeviceInfoThread, AndroidFactsComeOverTheBridge) {
  Launch();
  phone->Answer("SDK_INT", 29);
  EXPECT_THAT(
      CallsOf("local d = SDK.DeviceInfo; assert(d.GetOsLevel() == 29 and d.GetOpenUdid() == nil); d.GetAndroidId()"),
      ElementsAre("DeviceInfo.new()", "static DeviceInfo.getUdid(<Activity>)", "Activity.getContentResolver()",
                  "static Settings$Secure.getString(<ContentResolver>, 'android_id')"));
  phone->Answer("getUdid", kAccount);
  EXPECT_EQ(Lua<std::string>("return SDK.DeviceInfo.GetOpenUdid()"), kAccountHash);
  EXPECT_THAT(CallsOf("for _, text in ipairs({ '', '[12][7]', 'a[12]' }) do SDK.DeviceInfo.CopyTextToSystem(text) end"),
              ElementsAre("DeviceInfo.new()", "static DeviceInfo.SetCopyText(<Activity>, 'a[12]')"));
  phone->Fail("is64BitImpl", Error("no such method"));
  EXPECT_THAT(LuaError("SDK.DeviceInfo.Is64Bit()"), HasSubstr("no such method"));
}

TEST_F(DeviceInfoThread, TheAdvertisingIdReachesTheScriptFromTheMainLoop) {
  EXPECT_THAT(Launch(), Contains("device.RequestAdvertisingId()"));
  Lua(R"(assert(SDK.DeviceInfo.GoogleAdvertisingId == nil)
         SDK.DeviceInfo.GAIDCallback = function() Hear("id")(SDK.DeviceInfo.GoogleAdvertisingId) end)");
  OnAnotherThread([&] { phone->answerAdvertisingId("SECRET-ad", false, "limited"); });
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_THAT(Heard(), ElementsAre("id SECRET-ad"));

  StopEngine();
  OnAnotherThread([&] { phone->answerAdvertisingId("too late", true, ""); });
}

TEST_F(DeviceInfoThread, TheDesktopMakesNothingUp) {
  engine().services().Provide<PlatformHost>(std::make_shared<PlatformHost>(MakeDesktopHost()));
  Launch();
  Lua(R"(
    local device = SDK.DeviceInfo
    assert(device.GoogleAdvertisingId == "" and device.CloudPushToken == nil and device.GetOsLevel() == 0)
    assert(#device.GetOpenUdid() == 32 and device.GetOpenUdid() == device.GetOpenUdid() and #device.GetAndroidId() == 16)
    SDK.GooglePay.InitGooglePay(SDK.GooglePayListener(), "key")
    assert(SDK.GooglePay.payHelper == nil and SDK.GoogleCenter.GetGoogleId() == nil)
    local listener = SDK.FacebookListener()
    listener.onFBLoginSuccess, listener.onFBLoginFailed = Hear("success"), Hear("failed")
    SDK.FacebookTool.InitFacebook()
    SDK.FacebookTool.LoginFacebook(listener))");
  EXPECT_THAT(Heard(), ElementsAre("failed"));
}

}  // namespace
}  // namespace orbis
