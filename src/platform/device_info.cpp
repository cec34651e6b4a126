/*
 * Tells scripts about the device, asking either the host's device object or Java classes reached
 * through the host's bridge. Values that arrive later, such as push tokens and the advertising id,
 * are kept in one service and shown to scripts as static properties. RequestGoogleAdID starts the
 * one request made here whose answer may come later; that answer passes the platform gate before
 * it is stored and announced.
 */
#include "platform/device_info.h"

#include <fmt/ranges.h>

#include "core/crypto/digest.h"
#include "core/log/gated_console.h"
#include "core/text/emoji_codes.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"
#include "platform/host/java_classes.h"
#include "platform/vantor_sdk_tool.h"

namespace orbis {
namespace {

// Turns one member of Values into a script property. Both accessors look the service up at each
// use, so no reference to it is held from the time of the description.
template <auto Member>
void DescribeValue(TypeBuilder<DeviceInfo>& type, std::string_view name) {
  using Value = decltype((DeviceInfo::values().*Member).Load());
  type.StaticProperty(
      name, [] { return (DeviceInfo::values().*Member).Load(); },
      [](Value value) { (DeviceInfo::values().*Member).Store(std::move(value)); });
}

// Makes a new object for every question and calls the static method through it.
JavaValue CallDeviceClass(std::string_view method, const JavaArguments& arguments = {}) {
  return Host().java->New(kJavaDeviceInfo)->CallStatic(method, arguments);
}

void SettleAdvertisingId(const std::string& id) {
  // Stored before the callback runs, so that a script reading the property from there finds the
  // new id.
  DeviceInfo::values().GoogleAdvertisingId.Store(id);
  DeviceInfo::values().GAIDCallback.CoCall();
}

}  // namespace

void DeviceInfo::Describe(TypeBuilder<DeviceInfo>& type) {
  DescribeValue<&Values::GoogleAdvertisingId>(type, "GoogleAdvertisingId");
  DescribeValue<&Values::CloudPushToken>(type, "CloudPushToken");
  DescribeValue<&Values::RemotePushToken>(type, "RemotePushToken");
  DescribeValue<&Values::GAIDCallback>(type, "GAIDCallback");
  type.Static("GetAndroidId", &GetAndroidId)
      .Static("GetSystemLang", &GetSystemLang)
      .Static("GetLangCode", &GetLangCode)
      .Static("IsChannelSDK", &IsChannelSDK)
      .Static("GetDeviceToken", &GetDeviceToken)
      .Static("GetIMEI", &GetIMEI)
      .Static("GetOpteratorName", &GetOpteratorName)
      .Static("GetMacAddr", &GetMacAddr)
      .Static("GetNetSatus", &GetNetSatus)
      .Static("GetOsLevel", &GetOsLevel)
      .Static("GetOpenUdid", &GetOpenUdid)
      .Static("Is64Bit", &Is64Bit)
      .Static("CopyTextToSystem", &CopyTextToSystem);
}

DeviceInfo::Values& DeviceInfo::values() { return Service<Values>(); }

std::optional<std::string> DeviceInfo::GetAndroidId() {
  const JavaValue resolver = VantorSDKTool::GetHostActivity()->Call("getContentResolver");
  return JavaText(Host().java->FindClass(kJavaSecureSettings)->CallStatic("getString", {resolver, "android_id"}));
}

std::string_view DeviceInfo::GetSystemLang() { return LanguageName(Host().device->language()); }

std::string_view DeviceInfo::GetLangCode() { return LanguageCode(Host().device->language()); }

// A token that has not arrived and an empty one look the same here; the CloudPushToken property
// keeps them apart.
std::string DeviceInfo::GetDeviceToken() { return values().CloudPushToken.Load().value_or(""); }

std::string DeviceInfo::GetMacAddr() {
  for (const NetworkInterface& each : Host().device->networkInterfaces()) {
    GatedConsole::Info(each.description);
    if (each.description == "en0" || each.description == "wlan0" || !each.physicalAddress.empty()) {
      // The format applies to each byte, so 02 42 ac 11 00 02 becomes "0242AC110002", and an
      // address without bytes becomes an empty text.
      return fmt::format("{:02X}", fmt::join(each.physicalAddress, ""));
    }
  }
  return "";
}

std::string_view DeviceInfo::GetNetSatus() {
  const NetworkReachability reachability = Host().device->reachability();
  // Every carrier network is "4G", whatever its generation.
  if (reachability == NetworkReachability::CarrierNetwork) return "4G";
  return reachability == NetworkReachability::LocalAreaNetwork ? "WIFI" : "network disable";
}

int DeviceInfo::GetOsLevel() {
  return JavaCast<int32_t>(Host().java->FindClass(kJavaBuildVersion)->GetStatic("SDK_INT"));
}

std::optional<std::string> DeviceInfo::GetOpenUdid() {
  return MD5Utils::GetMD5(JavaText(CallDeviceClass("getUdid", {VantorSDKTool::GetHostActivity()})));
}

bool DeviceInfo::Is64Bit() { return JavaCast<bool>(CallDeviceClass("is64BitImpl")); }

void DeviceInfo::CopyTextToSystem(const std::string& text) {
  // The stripped text only decides whether there is anything to copy; what is copied is the
  // original, emoji codes included.
  if (WithoutEmojiCodes(text).value_or("").empty()) return;
  CallDeviceClass("SetCopyText", {VantorSDKTool::GetHostActivity(), text});
}

void DeviceInfo::RequestGoogleAdID() {
  // The answer holds its own copy of the gate, and a copy is the same gate: an answer that comes
  // after closing is dropped.
  const auto answer = [gate = PlatformGate()](const std::string& id, bool, const std::string&) {
    gate.Pass([&] { SettleAdvertisingId(id); });
  };
  // If the request cannot be made, the id is settled as empty before this returns. A script should
  // therefore set GAIDCallback first.
  if (!Host().device->RequestAdvertisingId(answer)) SettleAdvertisingId("");
}

}  // namespace orbis
